#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Object;
class Physics;
class Rigidbody2D;

// One convex piece of a collider's outline, in world units: a circle or a polygon of at most
// eight points (either winding).
struct ColliderShape {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;
    bool operator==(const ColliderShape&) const = default;
};

// The pieces a collider writes. Kept from one use to the next, their room is reused.
class ColliderShapes {
public:
    void Clear() { count_ = 0; }
    // A new piece, empty.
    ColliderShape& Add();
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ColliderShape& operator[](size_t i) const { return pieces_[i]; }
    const ColliderShape* begin() const { return pieces_.data(); }
    const ColliderShape* end() const { return pieces_.data() + count_; }
    bool operator==(const ColliderShapes& o) const;
    void swap(ColliderShapes& o) noexcept {
        pieces_.swap(o.pieces_);
        std::swap(count_, o.count_);
    }

private:
    std::vector<ColliderShape> pieces_;
    size_t count_ = 0;
};

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from the other collider towards ours
    float separation = 0;
};

// What OnCollisionEnter2D receives: the other side of a solid contact.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // ours
    Object* gameObject = nullptr;         // the other object (the one carrying its body)
    Rigidbody2D* rigidbody = nullptr;     // the other's body, if any
    Vec2 relativeVelocity;                // the other's velocity minus ours, before the step
    std::vector<ContactPoint2D> contacts;
};

namespace detail {
// Physics bookkeeping inside a component; a copy of the component starts unregistered.
struct PhysicsSlot {
    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
    uint64_t id = 0;
    bool complained = false;  // bad input already logged
    // The collider's body as found at a version of the hierarchy.
    mutable uint64_t bodyVersion = 0;
    mutable Rigidbody2D* body = nullptr;
};
}  // namespace detail

// Base of the 2D colliders. Sizes are in the object's own units (pixels on a UI object) and
// follow the transform's world position, rotation and scale at every check.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};  // local

    // The nearest Rigidbody2D on this object or up its parents; looked for again only after
    // the hierarchy changed.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the point lies inside (false while disabled or inactive).
    bool OverlapPoint(Vec2 world) const;
    // World-space box around the outline; empty at the object's position when it has none.
    Rect bounds() const;
    // Writes the outline's convex pieces in world units as the transform stands now (none when
    // the outline is unusable).
    virtual void GetWorldShapes(ColliderShapes& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    detail::PhysicsSlot slot_;
};

// A rectangle, turned with the transform.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    // Follow the object's layout rectangle (size and pivot) at every check.
    bool autoFitRect = false;

    // Takes size and offset from the object's layout rectangle once.
    void FitToRect();
    void GetWorldShapes(ColliderShapes& out) const override;
};

// A circle; its radius is scaled by the larger of the x and y world scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    void GetWorldShapes(ColliderShapes& out) const override;
};

// A polygon outline in local points. A concave outline or one of more than eight points is split
// into convex pieces; a crossing outline is refused (logged) and touches nothing.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    void GetWorldShapes(ColliderShapes& out) const override;

private:
    // Convex pieces of `points`, worked out again when the points change.
    mutable std::vector<Vec2> splitFrom_;
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable bool splitOk_ = false;
    mutable bool splitDone_ = false;
};

}  // namespace engine
