#pragma once

#include "engine/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// Dragging stage objects with the pointer. Every conversion of the pointer goes through the
// stage's camera (the main camera when none is given).
namespace stages {

// Which coordinates a drag moves: both, or only one (the object keeps the other).
enum class Axis { Both, X, Y };

// The pointer's position converted to a world point (z 0).
engine::Vec3 PointerInWorld(const engine::Camera* camera);

// PointerFollowDrag: puts the object under the pointer, keeping its own z (and, on one axis,
// its other coordinate). Call it from the drag handler, or each frame / physics step while the
// stage's press flag is set, as the stage's driver says.
void FollowPointer(engine::Object& object, const engine::Camera* camera, Axis axis = Axis::Both);

// PointerDeltaDrag: the object moves by the pointer's movement and keeps its offset from the
// finger. Press in the press handler, Step each frame (or physics step) and Release in the
// release handler.
class PointerDeltaDrag {
public:
    explicit PointerDeltaDrag(Axis axis = Axis::Both) : axis_(axis) {}

    void Press(const engine::Camera* camera);
    void Release() { pressed_ = false; }
    bool pressed() const { return pressed_; }
    // While pressed: moves the object by the pointer's movement since the previous step.
    void Step(engine::Object& object, const engine::Camera* camera);

    engine::Vec3 vect1;        // the pointer's previous world point
    engine::Vec3 vect2;        // its current one
    float num1 = 0, num2 = 0;  // the movement of the last step in x and y

private:
    Axis axis_;
    bool pressed_ = false;
};

// Whether two positions count as the same place: their squared distance is below 1e-10, so a
// piece put back where it was is at home while one dragged the least bit away is not.
bool SamePosition(engine::Vec3 a, engine::Vec3 b);

// ReturnOnRelease: remembers the object's world position (when the stage wakes or first runs)
// and puts it back there at once when a release finds no matching contact.
class ReturnOnRelease {
public:
    void Remember(const engine::Object& object);
    void Return(engine::Object& object) const;
    engine::Vec3 home() const { return home_; }

private:
    engine::Vec3 home_;
};

}  // namespace stages
