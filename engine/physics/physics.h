#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {
class Object;
class Scene;
class Collider2D;
class Rigidbody2D;

// 2D physics and contacts, in world units. Box2D moves the bodies; contacts between colliders
// are found by shape overlap tests at each check (every fixed step, and once a frame while the
// time scale is 0), from the transforms as they stand, so colliders moved by code count where
// they are. A contact exists between two enabled colliders on active objects when one of them
// is a trigger, or, for a solid contact, when one belongs to a dynamic body. Triggers hear
// begin, stay and end; solid contacts hear begin. Both sides are told, through every component
// of the object that carries the collider's body (or of the collider's own object).
class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Engine hooks.
    void FixedStep(float dt);
    void RecheckContacts();
    // Right after the tree was deactivated, or before it is destroyed: its contacts end now.
    void OnDeactivated(Object* root);
    // The scene's colliders leave at once, without callbacks.
    void OnSceneUnloading(Scene& scene);

    // Enabled colliders on active objects containing the point.
    Collider2D* OverlapPoint(Vec2 world);
    std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    // The collider a press at this point goes to: the highest sorting order among its object's
    // renderables (0 without one), then the smaller world z, then the later in hierarchy order.
    Collider2D* TopmostAt(Vec2 world);

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    // Called by the components.
    void Register(Collider2D* collider);
    void Register(Rigidbody2D* body);
    // Ends at once the contacts of a collider that was disabled or removed.
    void EndContactsOf(Collider2D* collider);
    // Ends at once the contacts of the colliders belonging to a body that stopped simulating.
    void EndContactsOf(Rigidbody2D* body);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
}  // namespace engine
