/*
 * Turns button and touch input into two gestures that are polled once a frame: a latch that fires
 * when two buttons are held together, and a pinch that scales an object by the change in finger
 * distance.
 */
#include "stages/common/touch_gestures.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace stages {

void TwoPressHold::Set(int button, bool down) {
    if (button == 0 || button == 1) held_[button] = down;
}

bool TwoPressHold::Update() {
    if (done_ || !held_[0] || !held_[1]) return false;
    // Releasing a button does not clear this, so a new hold fires only after Rearm.
    done_ = true;
    return true;
}

std::optional<engine::Vec3> PinchScale::Update(engine::Object& object) {
    const engine::Input& input = engine::Engine::Get().input();
    if (input.touchCount() < 2) {
        remembered_ = false;
        return std::nullopt;
    }
    const engine::Touch& first = input.GetTouch(0);
    const engine::Touch& second = input.GetTouch(1);
    if (second.phase == engine::TouchPhase::Began || !remembered_) {
        oldTouch1 = first;
        oldTouch2 = second;
        remembered_ = true;
        return std::nullopt;
    }
    float before = engine::Vec2::Distance(oldTouch1.position, oldTouch2.position);
    float now = engine::Vec2::Distance(first.position, second.position);
    // Distances of 200 and then 250 give 0.5, so a scale of 1 becomes 1.5; with maxScale at 1.5
    // that is refused.
    float change = (now - before) / 100;
    engine::Vec3 candidate = object.transform().localScale() + engine::Vec3{change, change, change};
    auto within = [this](float v) { return v > minScale && v < maxScale; };
    if (within(candidate.x) && within(candidate.y) && within(candidate.z))
        object.transform().SetLocalScale(candidate);
    // Stored even when the scale was refused, so movement past a bound is not added up and applied
    // later.
    oldTouch1 = first;
    oldTouch2 = second;
    return candidate;
}

}  // namespace stages
