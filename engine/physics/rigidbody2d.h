#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

class b2Body;

namespace engine {

class Physics;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// Bit flags for Rigidbody2D::SetConstraints.
enum RigidbodyConstraints2D : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// A body moved by the physics: dynamic bodies fall and collide, kinematic ones move only by
// their velocity, static ones stay. The colliders on its object and on children without a body
// of their own belong to it. Angles are in degrees. A disabled component counts as not
// simulated.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }
    // Positive and finite; anything else is logged and ignored.
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool simulated() const { return simulated_; }
    // A body that is not simulated neither moves nor touches anything.
    void SetSimulated(bool simulated);
    unsigned constraints() const { return constraints_; }
    // Freezing an axis stops the motion on it at once and holds the current coordinate.
    void SetConstraints(unsigned constraints);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Force: acts over the next fixed step only. Impulse: changes the velocity at once.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // Moves the body to `position` during the next fixed step, meeting what lies on the way.
    void MovePosition(Vec2 position);
    // The body's world position (the object's until the first step).
    Vec2 position() const;

    // Whether the physics moves and checks it now: simulated, enabled, on an active object.
    bool isLive() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class BodyWorld;
    // Box2D side of the body; a copy of the component starts without one.
    struct Slot {
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
        uint64_t id = 0;
        Physics* physics = nullptr;
        b2Body* body = nullptr;
        bool complained = false;
    };
    bool Reject(const char* what, bool finite);
    void ZeroFrozenVelocity();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    bool simulated_ = true;
    unsigned constraints_ = kFreezeNone;
    Vec2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
    Vec2 velocityBeforeStep_;    // for contact reports
    Vec2 pendingForce_;
    std::optional<Vec2> pendingMove_;
    Slot slot_;
};

}  // namespace engine
