#pragma once

#include "engine/math.h"

namespace engine {
class Object;
class Scene;
class Collider2D;

// 2D physics and contacts. (Stand-in until the Box2D world lands.)
class Physics {
public:
    void FixedStep(float /*dt*/) {}
    void RecheckContacts() {}
    void OnDeactivated(Object* /*root*/) {}
    void OnSceneUnloading(Scene& /*scene*/) {}
    // The collider a press at this world point goes to, or nullptr.
    Collider2D* TopmostAt(Vec2 /*world*/) { return nullptr; }
};
}  // namespace engine
