/*
 * Turns each kind of collider into convex pieces in world units and answers queries from them. The
 * box, circle and polygon classes differ only in GetWorldShapes; OverlapPoint and bounds work on
 * the pieces it writes, passing each through detail::MakeShape and ignoring those it refuses.
 * Since outlines are computed from the transform on each call, the caches here hold only what does
 * not depend on placement: the attached body and the polygon's split.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world_shape.h"
#include "engine/scene.h"

namespace engine {

namespace {
// A point of an outline in world units; the placement is read once for all of them.
Vec2 ToWorld(const Placement& at, Vec2 local) {
    return at.Apply(Vec3{local.x, local.y, 0}).xy();
}
}  // namespace

ColliderShape& ColliderShapes::Add() {
    // Clear only resets the count, so old pieces and their point buffers are reused, which is why
    // each field is reset here. The returned reference may dangle after the next Add, as the
    // vector can grow.
    if (count_ == pieces_.size()) pieces_.emplace_back();
    ColliderShape& s = pieces_[count_++];
    s.circle = false;
    s.center = {};
    s.radius = 0;
    s.points.clear();
    return s;
}

bool ColliderShapes::operator==(const ColliderShapes& o) const {
    // Pieces beyond the count are leftovers from earlier use and take no part.
    return count_ == o.count_ && std::equal(begin(), end(), o.begin());
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A body is added or removed, and an object moves to another parent, only with a change of
    // the hierarchy.
    uint64_t version = Engine::Get().scenes().hierarchy().version();
    // A null result is remembered as well, so a collider without a body does not climb its parents
    // on each call.
    if (slot_.bodyVersion == version) return slot_.body;
    Rigidbody2D* found = nullptr;
    for (Object* o = gameObject(); o && !found; o = o->parent())
        found = o->GetComponent<Rigidbody2D>();
    slot_.body = found;
    slot_.bodyVersion = version;
    return found;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!isActiveAndEnabled() || gameObject()->scene()->unloading()) return false;
    ColliderShapes pieces;
    GetWorldShapes(pieces);
    for (const ColliderShape& piece : pieces) {
        detail::WorldShape shape;
        if (detail::MakeShape(piece, shape) && detail::ShapeContains(shape, world)) return true;
    }
    return false;
}

Rect Collider2D::bounds() const {
    ColliderShapes pieces;
    GetWorldShapes(pieces);
    bool any = false;
    b2AABB box;
    for (const ColliderShape& piece : pieces) {
        detail::WorldShape shape;
        if (!detail::MakeShape(piece, shape)) continue;
        if (any) {
            box.Combine(shape.box);
        } else {
            box = shape.box;
        }
        any = true;
    }
    if (!any) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

void Collider2D::OnEnable() {
    Engine::Get().physics().Register(this);
}

void Collider2D::OnDisable() {
    // Deactivation of the object is reported by the engine once the whole tree is asleep, and a
    // scene being removed takes its colliders without callbacks; what remains is this collider
    // being disabled or destroyed.
    Object* o = gameObject();
    if (!o || !o->activeInHierarchy() || !o->scene() || o->scene()->unloading()) return;
    Engine::Get().physics().EndContactsOf(this);
}

// ---------------------------------------------------------------- box

void BoxCollider2D::FitToRect() {
    if (!transform().isRect()) {
        log::Warn("box collider on '{}': the object has no layout rectangle to fit", name());
        return;
    }
    Rect r = transform().rect();
    size = {r.width, r.height};
    offset = r.center();
}

void BoxCollider2D::GetWorldShapes(ColliderShapes& out) const {
    Vec2 extent = size;
    Vec2 centre = offset;
    if (autoFitRect && transform().isRect()) {
        Rect r = transform().rect();
        extent = {r.width, r.height};
        centre = r.center();
    }
    // A negative size gives the same box as a positive one: (-2, 1) has half extents 1 and 0.5.
    // The corners are mapped one by one, so rotation and scale carry over; a mirroring scale
    // reverses their winding.
    float hx = std::fabs(extent.x) / 2, hy = std::fabs(extent.y) / 2;
    Placement at = transform().placement();
    out.Add().points = {ToWorld(at, centre + Vec2{-hx, -hy}), ToWorld(at, centre + Vec2{hx, -hy}),
                        ToWorld(at, centre + Vec2{hx, hy}), ToWorld(at, centre + Vec2{-hx, hy})};
}

// ---------------------------------------------------------------- circle

void CircleCollider2D::GetWorldShapes(ColliderShapes& out) const {
    Placement at = transform().placement();
    ColliderShape& s = out.Add();
    s.circle = true;
    s.center = ToWorld(at, offset);
    // The absolute values keep the radius positive under a mirroring scale: 0.5 at scale (-2, 1)
    // becomes 1.
    s.radius = radius * std::max(std::fabs(at.scale.x), std::fabs(at.scale.y));
}

// ---------------------------------------------------------------- polygon

void PolygonCollider2D::GetWorldShapes(ColliderShapes& out) const {
    // splitDone_ is needed because an empty outline equals the initial splitFrom_ and would pass
    // for already split.
    if (!splitDone_ || splitFrom_ != points) {
        splitFrom_ = points;
        splitOk_ = geometry::SplitIntoConvexPieces(points, b2_maxPolygonVertices, pieces_);
        splitDone_ = true;
    }
    // A failure is cached too, so a bad outline is not split again until its points change.
    if (!splitOk_) return;
    Placement at = transform().placement();
    for (const auto& piece : pieces_) {
        ColliderShape& s = out.Add();
        // The offset is added after the split, so changing it does not call for a new one.
        for (Vec2 p : piece) s.points.push_back(ToWorld(at, offset + p));
    }
}

}  // namespace engine
