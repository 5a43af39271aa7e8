/*
 * Starts SDL's core, fonts and pictures and shuts them down in reverse order; a step that fails is
 * logged and the next one still runs.
 */
#include "platform/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/log.h"

namespace platform {

SdlSession::SdlSession() {
    if (SDL_Init(0) != 0) engine::log::Error("SDL could not start: {}", SDL_GetError());
    if (TTF_Init() != 0) engine::log::Error("SDL_ttf could not start: {}", TTF_GetError());
    // IMG_Init returns the formats that are ready, so the PNG bit alone decides this warning.
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0)
        engine::log::Warn("SDL_image: no PNG support ({}); sprites show placeholders",
                          IMG_GetError());
}

SdlSession::~SdlSession() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace platform
