/*
 * Converts the pointer to world coordinates and moves objects by it in two ways: FollowPointer
 * puts the object at the pointer, while PointerDeltaDrag adds the pointer's movement between
 * steps. A delta drag needs Press before Step, since Press sets the point from which the first
 * difference is taken.
 */
#include "stages/common/pointer_drag.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/camera.h"

namespace stages {

engine::Vec3 PointerInWorld(const engine::Camera* camera) {
    engine::Vec3 screen = engine::Engine::Get().input().mousePosition();
    engine::Vec3 world =
        camera ? camera->ScreenToWorldPoint(screen) : engine::Camera::ScreenToWorld(screen);
    return {world.x, world.y, 0};
}

void FollowPointer(engine::Object& object, const engine::Camera* camera, Axis axis) {
    engine::Vec3 pointer = PointerInWorld(camera);
    engine::Vec3 p = object.transform().position();
    if (axis != Axis::Y) p.x = pointer.x;
    if (axis != Axis::X) p.y = pointer.y;
    object.transform().SetPosition(p);
}

void PointerDeltaDrag::Press(const engine::Camera* camera) {
    vect1 = PointerInWorld(camera);
    pressed_ = true;
}

void PointerDeltaDrag::Step(engine::Object& object, const engine::Camera* camera) {
    if (!pressed_) return;
    vect2 = PointerInWorld(camera);
    num1 = vect2.x - vect1.x;
    num2 = vect2.y - vect1.y;
    // The base moves on with every step, so each movement is added once; measured from the press
    // point, earlier movement would be added again.
    vect1 = vect2;
    engine::Vec3 p = object.transform().position();
    if (axis_ != Axis::Y) p.x += num1;
    if (axis_ != Axis::X) p.y += num2;
    object.transform().SetPosition(p);
}

bool SamePosition(engine::Vec3 a, engine::Vec3 b) {
    // The limit applies to the squared distance: a gap of 0.000001 gives 1e-12 and matches, while
    // 0.0001 gives 1e-8 and does not.
    constexpr float kSquaredEpsilon = 1e-10f;
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSquaredEpsilon;
}

void ReturnOnRelease::Remember(const engine::Object& object) {
    home_ = object.transform().position();
}

void ReturnOnRelease::Return(engine::Object& object) const {
    object.transform().SetPosition(home_);
}

}  // namespace stages
