/*
 * Connects the registered colliders and bodies with the simulation and the contact callbacks. A
 * check gathers the colliders that can touch into a snapshot and hands it to the contact tracker;
 * a fixed step first runs the body world on such a snapshot and gathers again once bodies have
 * moved. Point queries gather a snapshot of their own and test its shapes. Outlines are cached per
 * collider between checks and rebuilt when their pieces differ.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/body_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider_snapshot.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world_shape.h"
#include "engine/scene.h"

namespace engine {

namespace {

// Solid pairs touch within the solver's skin, so the sweep looks that far around each box.
constexpr float kSweepMargin = 2 * b2_polygonRadius;

// The flag lets a negative order count: a single renderable at -5 gives -5, not the 0 used when
// there is none. Children's renderables are not looked at.
int HighestSortingOrder(const Object* o) {
    bool any = false;
    int best = 0;
    for (const auto& c : o->components())
        if (auto* r = dynamic_cast<const Renderable*>(c.get())) {
            best = any ? std::max(best, r->sortingOrder()) : r->sortingOrder();
            any = true;
        }
    return best;
}

// Position in hierarchy order: scene load order, then depth-first child order.
std::vector<int> HierarchyKey(const Object* o) {
    std::vector<int> key;
    // Gathered from the object upwards with the scene last, then reversed, so comparison starts at
    // the scene. The fourth child of the first root in the second scene gets {1, 0, 3}.
    for (const Object* x = o; x; x = x->parent()) key.push_back(x->siblingIndex());
    auto scenes = Engine::Get().scenes().loadedScenes();
    auto at = std::find(scenes.begin(), scenes.end(), o->scene());
    key.push_back(static_cast<int>(at - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

struct Physics::Impl {
    // A collider's outline as it stood at the last check, with its Box2D shapes: one that has
    // not moved since is not worked out again.
    struct Outline {
        // What the shapes below were built from; compared with the collider's present pieces to
        // decide on a rebuild.
        ColliderShapes pieces;
        std::vector<detail::WorldShape> shapes;
        b2AABB box;
        uint64_t stamp = 0;  // new at every change
    };
    // The reference does not keep a destroyed collider listed: the next collection removes entries
    // whose reference has gone empty.
    struct Tracked {
        Ref<Collider2D> collider;
        Outline outline;
    };

    BodyWorld world;
    detail::ContactTracker contacts;
    std::vector<Tracked> colliders;  // in registration order
    // Shared by colliders and bodies. It starts at 1 because 0 in a component's slot means not yet
    // registered.
    uint64_t nextId = 1;
    uint64_t nextStamp = 1;
    detail::ColliderSnapshot snapshot;
    // Scratch for Refresh, which swaps it with the cached pieces so that both buffers are reused.
    ColliderShapes pieces;

    // Every collider that may touch now. `stepVelocities`: report velocities from before the
    // step just taken rather than the current ones.
    void Collect(detail::ColliderSnapshot& out, bool stepVelocities);
    // False when the collider is left out; nothing has been added to the snapshot then.
    bool Add(Tracked& t, detail::ColliderSnapshot& out, bool stepVelocities);
    // Brings the outline up to date with the collider as it stands.
    void Refresh(const Collider2D& c, Outline& outline);
};

Physics::Physics() : impl_(std::make_unique<Impl>()) {}
Physics::~Physics() = default;

void Physics::Impl::Collect(detail::ColliderSnapshot& out, bool stepVelocities) {
    out.Clear();
    // Must come before the loop, since Add uses the collider without checking it.
    std::erase_if(colliders, [](const Tracked& t) { return !t.collider; });
    for (Tracked& t : colliders) Add(t, out, stepVelocities);
}

void Physics::Impl::Refresh(const Collider2D& c, Outline& outline) {
    pieces.Clear();
    c.GetWorldShapes(pieces);
    // An unchanged outline keeps its stamp, which is how users of the snapshot can tell that it is
    // the same. Stamp 0 means never built, so the first call gets past this.
    if (outline.stamp != 0 && pieces == outline.pieces) return;
    outline.stamp = nextStamp++;
    outline.pieces.swap(pieces);
    outline.shapes.clear();
    for (const ColliderShape& piece : outline.pieces) {
        detail::WorldShape shape;
        // A piece that yields no shape is skipped. If none yields one, the box is left as it was,
        // and Add turns the collider away by its shape count.
        if (!detail::MakeShape(piece, shape)) continue;
        // The first box replaces the old one; combining straight away would keep the extent of the
        // previous outline.
        if (outline.shapes.empty()) {
            outline.box = shape.box;
        } else {
            outline.box.Combine(shape.box);
        }
        outline.shapes.push_back(shape);
    }
}

bool Physics::Impl::Add(Tracked& t, detail::ColliderSnapshot& out, bool stepVelocities) {
    Collider2D* c = t.collider.get();
    Object* o = c->gameObject();
    if (!c->enabled() || !o || !o->activeInHierarchy() || !o->scene() || o->scene()->unloading())
        return false;
    Rigidbody2D* rb = c->attachedRigidbody();
    // A collider whose body is not live sits out altogether rather than counting as one without a
    // body.
    if (rb && !rb->isLive()) return false;

    detail::ColliderEntry e;
    Refresh(*c, t.outline);
    e.outline = t.outline.stamp;
    // Read before the shapes are appended, so it is the index of this collider's first one.
    e.firstShape = static_cast<int>(out.shapes.size());
    e.shapeCount = static_cast<int>(t.outline.shapes.size());
    e.box = t.outline.box;
    out.shapes.insert(out.shapes.end(), t.outline.shapes.begin(), t.outline.shapes.end());
    if (e.shapeCount == 0) {
        // Warns once per spell: the flag is cleared as soon as the collider has a shape again.
        if (!c->slot_.complained)
            log::Warn(
                "collider on '{}' has no area (zero size or a crossing outline); it touches "
                "nothing",
                o->name());
        c->slot_.complained = true;
        return false;
    }
    c->slot_.complained = false;
    // Widens only the entry's copy. Growing the cached box instead would add the margin again at
    // each check.
    e.box.lowerBound -= b2Vec2(kSweepMargin, kSweepMargin);
    e.box.upperBound += b2Vec2(kSweepMargin, kSweepMargin);
    e.collider = c;
    e.id = c->slot_.id;
    e.object = o;
    e.body = rb;
    e.receiver = rb ? rb->gameObject() : o;
    e.trigger = c->isTrigger;
    e.dynamic = rb && rb->bodyType() == RigidbodyType2D::Dynamic;
    // Without a body the velocity keeps its default.
    if (rb) e.velocity = stepVelocities ? rb->velocityBeforeStep_ : rb->velocity();
    out.colliders.push_back(e);
    return true;
}

// A dt that is zero, negative or not finite skips the simulation, but contacts are still collected
// and updated.
void Physics::FixedStep(float dt) {
    bool step = std::isfinite(dt) && dt > 0;
    bool simulated = false;
    if (step) {
        // Current velocities here, as the step has not run; the collection after it takes the ones
        // saved from before, so that impacts report the approach and not the rebound.
        impl_->Collect(impl_->snapshot, false);
        simulated = impl_->world.Step(dt, impl_->snapshot);
    }
    // With nothing simulated nothing moved and no collider has a velocity to report: the
    // colliders stand as collected for the step.
    if (simulated || !step) impl_->Collect(impl_->snapshot, true);
    impl_->contacts.Update(impl_->snapshot);
}

void Physics::RecheckContacts() {
    impl_->Collect(impl_->snapshot, false);
    impl_->contacts.Update(impl_->snapshot);
}

void Physics::OnDeactivated(Object* root) {
    if (!root) return;
    // Covers the root and everything below it. Exit callbacks run before this returns.
    impl_->contacts.EndWhere([root](Collider2D* c) {
        Object* o = c->gameObject();
        return o == root || o->IsDescendantOf(root);
    });
}

void Physics::OnSceneUnloading(Scene& scene) {
    impl_->contacts.DropWhere(
        [&scene](Collider2D* c) { return c->gameObject()->scene() == &scene; });
}

Collider2D* Physics::OverlapPoint(Vec2 world) {
    std::vector<Collider2D*> all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics::OverlapPointAll(Vec2 world) {
    // A local snapshot, so a query made from a contact handler leaves the shared one alone. Hits
    // come out in registration order, each collider once however many of its pieces contain the
    // point.
    detail::ColliderSnapshot snap;
    impl_->Collect(snap, false);
    std::vector<Collider2D*> out;
    for (const auto& e : snap.colliders)
        for (int i = 0; i < e.shapeCount; ++i)
            if (detail::ShapeContains(snap.shapes[e.firstShape + i], world)) {
                out.push_back(e.collider);
                break;
            }
    return out;
}

Collider2D* Physics::TopmostAt(Vec2 world) {
    struct Candidate {
        Collider2D* collider;
        int order;
        float z;
        std::vector<int> key;
    };
    std::vector<Candidate> hits;
    for (Collider2D* c : OverlapPointAll(world)) {
        Object* o = c->gameObject();
        hits.push_back({c, HighestSortingOrder(o), o->transform().position().z, HierarchyKey(o)});
    }
    if (hits.empty()) return nullptr;
    // Order 2 at z 5 beats order 1 at z 0; with equal orders z -1 beats z 0. On a full tie the
    // larger key wins, so a child {0, 1, 0} beats its parent {0, 1}.
    auto above = [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.z != b.z) return a.z < b.z;
        return a.key > b.key;
    };
    const Candidate* best = &hits.front();
    // Only a strictly higher candidate replaces the best, so of two colliders on one object the
    // first registered wins.
    for (const Candidate& h : hits)
        if (above(h, *best)) best = &h;
    return best->collider;
}

Vec2 Physics::gravity() const {
    return impl_->world.gravity();
}
void Physics::SetGravity(Vec2 g) {
    impl_->world.SetGravity(g);
}

void Physics::Register(Collider2D* collider) {
    // Registering again does nothing, so a collider keeps its id and is listed once.
    if (collider->slot_.id != 0) return;
    collider->slot_.id = impl_->nextId++;
    impl_->colliders.push_back({collider, {}});
}

void Physics::Register(Rigidbody2D* body) {
    if (body->slot_.id != 0) return;
    body->slot_.id = impl_->nextId++;
    body->slot_.physics = this;
    impl_->world.Add(body);
}

void Physics::EndContactsOf(Collider2D* collider) {
    impl_->contacts.EndWhere([collider](Collider2D* c) { return c == collider; });
}

void Physics::EndContactsOf(Rigidbody2D* body) {
    // Matches by the body each collider is attached to at the time of the call, so they must still
    // be attached to it then.
    impl_->contacts.EndWhere([body](Collider2D* c) { return c->attachedRigidbody() == body; });
}

}  // namespace engine
