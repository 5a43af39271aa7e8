#pragma once

#include <optional>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {
class Object;
}

namespace stages {

// TwoPressHold: two on-screen buttons held together. Each button's press and release handlers
// call Press(i) and Release(i) (i 0 or 1); Update, each frame, answers true once, in the first
// frame both are held (a latch that Rearm opens again).
class TwoPressHold {
public:
    void Press(int button) { Set(button, true); }
    void Release(int button) { Set(button, false); }
    bool held(int button) const { return button == 0 || button == 1 ? held_[button] : false; }
    bool Update();
    void Rearm() { done_ = false; }

private:
    void Set(int button, bool down);
    bool held_[2] = {false, false};
    bool done_ = false;
};

// PinchScale (stage 24's form): each frame with at least two touches down, the change of the
// distance between touches 0 and 1 since the previous frame, divided by 100, is added to each
// axis of the object's local scale; the new scale is applied only while every axis stays
// strictly between the bounds. With fewer touches nothing happens; the frame in which the
// second touch begins (or the first two-finger frame the pinch sees) only remembers them.
class PinchScale {
public:
    PinchScale(float minScale, float maxScale) : minScale(minScale), maxScale(maxScale) {}

    // The candidate scale of this frame (applied or not), or nothing.
    std::optional<engine::Vec3> Update(engine::Object& object);

    float minScale;
    float maxScale;
    engine::Touch oldTouch1;
    engine::Touch oldTouch2;

private:
    bool remembered_ = false;
};

}  // namespace stages
