#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "platform/sdl/draw_list_renderer.h"

namespace platform {

class FontSet;

// The reference screen drawn by SDL's software renderer into a 720 × 1280 surface: screenshots
// and headless runs, with no display needed.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(FontSet& fonts);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    void Render(const engine::DrawList& list);
    // Draws over the last frame (overlays such as the key list).
    void DrawOver(const engine::DrawList& list);
    // Writes the last frame as PNG (creating the folder); false (logged) on failure.
    bool SavePng(const std::string& path) const;
    SDL_Surface* surface() const { return surface_; }
    DrawListRenderer* drawer() { return drawer_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
};

}  // namespace platform
