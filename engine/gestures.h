#pragma once

#include <array>

#include "engine/math.h"

// Gesture shapes shared by the desktop's keys and the scripted driver, so a shake or a pinch
// reads the same to the game whichever made it. They sit below both, in the engine's input.
namespace engine::gestures {

// The accelerometer at rest: the phone held upright.
inline constexpr Vec3 kUpright{0, -1, 0};

// Accelerometer y readings of a shake, one a frame; the reading then returns to what it was.
// The first jump from rest (-1) rises 2.5 in one frame, above every stage's shake threshold.
inline constexpr std::array<float, 3> kShakeProfile{1.5f, 1.5f, 0.2f};

// A second finger for a pinch stands mirrored about the gesture's centre.
inline Vec2 MirrorAbout(Vec2 centre, Vec2 p) {
    return centre * 2 - p;
}

}  // namespace engine::gestures
