/*
 * Keeps a body's motion in two places: the component's own fields and, once there is one, the
 * Box2D body, which the getters prefer. A velocity change first fetches the live value of the part
 * it leaves alone, then ends in ZeroFrozenVelocity, which clears the frozen axes and pushes both
 * velocities to Box2D. Plain forces and MovePosition only store a request in the pending fields.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene.h"

namespace engine {

namespace {
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

// Returns true when the caller must drop the value. The flag is shared by all kinds of value, so a
// bad velocity after a bad force is dropped without a second log line.
bool Rigidbody2D::Reject(const char* what, bool finite) {
    if (finite) return false;
    if (!slot_.complained)
        log::Warn("rigidbody on '{}': ignored a {} that is not a number", name(), what);
    slot_.complained = true;
    return true;
}

bool Rigidbody2D::isLive() const {
    Object* o = gameObject();
    return simulated_ && isActiveAndEnabled() && o->scene() && !o->scene()->unloading();
}

void Rigidbody2D::OnEnable() {
    Engine::Get().physics().Register(this);
}

void Rigidbody2D::OnDisable() {
    Object* o = gameObject();
    // Goes on only when the component alone is switched off, on an object that stays active in a
    // scene that stays loaded.
    if (!slot_.physics || !o || !o->activeInHierarchy() || !o->scene() || o->scene()->unloading())
        return;
    slot_.physics->EndContactsOf(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) {
        log::Warn("rigidbody on '{}': ignored a mass of {}; a mass must be positive", name(), mass);
        return;
    }
    // The lower bound limits the division in AddForce: an impulse of 1 changes the velocity by at
    // most 10000.
    mass_ = std::max(mass, 1e-4f);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Reject("gravity scale", std::isfinite(scale))) return;
    gravityScale_ = scale;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (!simulated && slot_.physics) slot_.physics->EndContactsOf(this);
}

void Rigidbody2D::SetConstraints(unsigned constraints) {
    // Other bits are dropped: 12 is stored as 4, which is kFreezeRotation.
    constraints_ = constraints & kFreezeAll;
    ZeroFrozenVelocity();
}

void Rigidbody2D::ZeroFrozenVelocity() {
    if (constraints_ & kFreezePositionX) velocity_.x = 0;
    if (constraints_ & kFreezePositionY) velocity_.y = 0;
    if (constraints_ & kFreezeRotation) angularVelocity_ = 0;
    if (slot_.body) {
        slot_.body->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
        slot_.body->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
    }
}

Vec2 Rigidbody2D::velocity() const {
    if (!slot_.body) return velocity_;
    b2Vec2 v = slot_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (Reject("velocity", Finite(v))) return;
    velocity_ = v;
    // ZeroFrozenVelocity writes both velocities to the body, so an old field value here would
    // overwrite its present spin.
    angularVelocity_ = angularVelocity();
    ZeroFrozenVelocity();
}

float Rigidbody2D::angularVelocity() const {
    return slot_.body ? slot_.body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Reject("angular velocity", std::isfinite(degreesPerSecond))) return;
    velocity_ = velocity();
    angularVelocity_ = degreesPerSecond;
    ZeroFrozenVelocity();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (Reject("force", Finite(force))) return;
    if (type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode::Force) {
        pendingForce_ += force;
        return;
    }
    // With a mass of 2, an impulse of (4, 0) adds (2, 0) to the live velocity.
    velocity_ = velocity() + force / mass_;
    angularVelocity_ = angularVelocity();
    ZeroFrozenVelocity();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (Reject("position", Finite(position))) return;
    // A later call replaces the target, whereas forces add up.
    pendingMove_ = position;
}

Vec2 Rigidbody2D::position() const {
    if (slot_.body) {
        b2Vec2 p = slot_.body->GetPosition();
        return {p.x, p.y};
    }
    Vec3 p = transform().position();
    return {p.x, p.y};
}

}  // namespace engine
