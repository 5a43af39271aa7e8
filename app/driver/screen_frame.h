#pragma once

#include "engine/math.h"
#include "engine/render/camera.h"

// The driver's one frame of reference, the screenshot's: pixels of the 720 × 1280 screen with
// the origin at the top left and y growing downwards. Every point the driver takes or gives
// (taps, drags, pinches, touch points, dumped rectangles) is in it. The engine's input and its
// cameras count from the bottom left; these turn one into the other.
namespace driver {

inline constexpr const char* kFrameName = "screenshot";
inline constexpr const char* kFrameDescription =
    "screenshot pixels of the 720 x 1280 screen, origin at the top left, y down";

// A point of the engine's screen (origin bottom left) in the screenshot's frame, and back:
// the flip is its own inverse.
inline engine::Vec2 ToShot(engine::Vec2 engineScreen) {
    return {engineScreen.x, engine::kScreenHeight - engineScreen.y};
}
inline engine::Vec2 ToEngine(engine::Vec2 shot) {
    return ToShot(shot);
}
// A rectangle of the engine's screen in the screenshot's frame; x, y become its top-left corner.
inline engine::Rect ToShot(const engine::Rect& r) {
    return {r.x, engine::kScreenHeight - r.y - r.height, r.width, r.height};
}
// Where the main camera shows a world point.
inline engine::Vec2 WorldToShot(engine::Vec3 world) {
    return ToShot(engine::Camera::WorldToScreen(world).xy());
}

}  // namespace driver
