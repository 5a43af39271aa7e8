#pragma once

#include <SDL.h>

#include <algorithm>

#include "engine/math.h"
#include "engine/render/camera.h"

namespace platform {

// Where the 720 × 1280 reference screen lands on a render target: scaled to fit and centred
// (letterboxed). Reference pixels have their origin bottom-left; target pixels top-left.
struct ScreenMapping {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static ScreenMapping Fit(int targetWidth, int targetHeight) {
        ScreenMapping m;
        float sx = static_cast<float>(targetWidth) / engine::kScreenWidth;
        float sy = static_cast<float>(targetHeight) / engine::kScreenHeight;
        m.scale = std::max(0.01f, std::min(sx, sy));
        m.offsetX = (static_cast<float>(targetWidth) - engine::kScreenWidth * m.scale) / 2;
        m.offsetY = (static_cast<float>(targetHeight) - engine::kScreenHeight * m.scale) / 2;
        return m;
    }

    SDL_FPoint ToTarget(engine::Vec2 p) const {
        return {offsetX + p.x * scale, offsetY + (engine::kScreenHeight - p.y) * scale};
    }
    engine::Vec2 FromTarget(float x, float y) const {
        return {(x - offsetX) / scale, engine::kScreenHeight - (y - offsetY) / scale};
    }
    // The reference screen's area on the target, in whole pixels.
    SDL_Rect viewport() const {
        return {static_cast<int>(offsetX + 0.5f), static_cast<int>(offsetY + 0.5f),
                static_cast<int>(engine::kScreenWidth * scale + 0.5f),
                static_cast<int>(engine::kScreenHeight * scale + 0.5f)};
    }
    // A reference rectangle (minimum corner bottom-left) as target pixels.
    SDL_Rect ToTargetRect(const engine::Rect& r) const {
        SDL_FPoint a = ToTarget({r.x, r.y + r.height});
        SDL_FPoint b = ToTarget({r.x + r.width, r.y});
        int x0 = static_cast<int>(a.x + 0.5f), y0 = static_cast<int>(a.y + 0.5f);
        int x1 = static_cast<int>(b.x + 0.5f), y1 = static_cast<int>(b.y + 0.5f);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

}  // namespace platform
