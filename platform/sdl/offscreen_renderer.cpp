/*
 * Draw lists are rendered into a surface in memory, which SavePng writes out. Surface, renderer
 * and drawer are made in that order, each needing the one before; without a renderer ok() is false
 * and the drawing calls do nothing.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/render/camera.h"

namespace platform {

namespace {
// Scale 1 and no offset: only the y axis flips, so reference (0, 0) lands at the surface's
// bottom-left.
const ScreenMapping kIdentity{};
}

OffscreenRenderer::OffscreenRenderer(FontSet& fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(engine::kScreenWidth),
                                              static_cast<int>(engine::kScreenHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        engine::log::Error("offscreen: cannot make a software renderer: {}", SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, fonts);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Reverse order of creation: the drawer was given renderer_, which draws into surface_.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const engine::DrawList& list) {
    if (!renderer_) return;
    drawer_->RenderFrame(list, kIdentity);
    // SDL may queue draw calls; the flush gets the pixels into surface_ before anyone reads it.
    SDL_RenderFlush(renderer_);
}

void OffscreenRenderer::DrawOver(const engine::DrawList& list) {
    if (!renderer_) return;
    drawer_->Draw(list, kIdentity);
    SDL_RenderFlush(renderer_);
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    if (!surface_) return false;
    std::error_code ec;
    std::filesystem::path p(path);
    // With ec a folder that cannot be made does not throw; the write below then fails and is
    // logged.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        engine::log::Error("screenshot: cannot write '{}': {}", path, IMG_GetError());
        return false;
    }
    engine::log::Info("screenshot: wrote '{}'", path);
    return true;
}

}  // namespace platform
