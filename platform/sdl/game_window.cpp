/*
 * Owns the window, its renderer and the DrawListRenderer that fills it. The constructor builds
 * them in that order and stops at the first failure, leaving the rest null; the other methods
 * check for that, so a window that failed to open can still be called.
 */
#include "platform/sdl/game_window.h"

#include "engine/log.h"

namespace platform {

GameWindow::GameWindow(const std::string& title, int width, int height, FontSet& fonts) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log::Error("window: no display ({})", SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        engine::log::Error("window: cannot open a window: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        engine::log::Warn("window: no accelerated renderer ({}); drawing in software",
                          SDL_GetError());
        // The software fallback does not ask for vsync.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        engine::log::Error("window: cannot draw in the window: {}", SDL_GetError());
        return;
    }
    // Made only once renderer_ exists, so the renderer_ check in Present covers drawer_ too.
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, fonts);
}

GameWindow::~GameWindow() {
    // The drawer's cached textures belong to the renderer, and the renderer to the window, so they
    // go in reverse order of creation.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

ScreenMapping GameWindow::inputMapping() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return ScreenMapping::Fit(w, h);
}

ScreenMapping GameWindow::renderMapping() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return ScreenMapping::Fit(w, h);
}

void GameWindow::Present(const engine::DrawList& frame, const engine::DrawList* overlay) {
    if (!renderer_) return;
    // Read anew for each frame, so a resize shows in the next one.
    ScreenMapping mapping = renderMapping();
    drawer_->RenderFrame(frame, mapping);
    // RenderFrame clears the target, so the overlay has to come after it.
    if (overlay) drawer_->Draw(*overlay, mapping);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
