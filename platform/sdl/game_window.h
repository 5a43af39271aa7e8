#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/screen_mapping.h"

namespace platform {

class FontSet;

// A resizable desktop window showing the reference screen scaled to fit, letterboxed, with
// vsync. The default size fits a 1080-pixel-high desktop.
class GameWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    GameWindow(const std::string& title, int width, int height, FontSet& fonts);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    // Window coordinates (as mouse events give them) to the reference screen.
    ScreenMapping inputMapping() const;
    // Renderer pixels (more than window coordinates on high-density displays).
    ScreenMapping renderMapping() const;

    // Draws the frame and any overlay over it, then shows it.
    void Present(const engine::DrawList& frame, const engine::DrawList* overlay = nullptr);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
};

}  // namespace platform
