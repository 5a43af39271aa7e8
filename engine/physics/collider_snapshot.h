#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/physics/world_shape.h"

namespace engine {
class Collider2D;
class Object;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

// A collider that takes part in a check, as it stands at that moment.
struct ColliderEntry {
    Collider2D* collider = nullptr;
    uint64_t id = 0;
    Object* object = nullptr;
    Rigidbody2D* body = nullptr;  // the live body it belongs to, if any
    Object* receiver = nullptr;   // who hears its contacts: the body's object, else its own
    bool trigger = false;
    bool dynamic = false;  // belongs to a dynamic body
    Vec2 velocity;         // of its body before the last step
    uint64_t outline = 0;  // changes whenever its outline does
    int firstShape = 0;
    int shapeCount = 0;
    b2AABB box;
};

// Every enabled collider on an active object, with its outline in world terms.
struct ColliderSnapshot {
    std::vector<ColliderEntry> colliders;
    std::vector<WorldShape> shapes;
    void Clear() {
        colliders.clear();
        shapes.clear();
    }
};

}  // namespace engine::detail
