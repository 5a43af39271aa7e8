/*
 * Keeps a Box2D world and the engine's transforms in agreement. Step first drops the records of
 * components that have gone, then syncs bodies, fixtures, mass and joints in that order: fixtures
 * are stored relative to their body's transform, and mass is summed over the fixtures. The pose in
 * a BodyRecord is what both sides last agreed on; a transform that differs from it before the step
 * was moved by code, a body that differs from it afterwards was moved by the simulation. Records
 * live behind unique_ptr because Box2D's user data holds their addresses, which is how the filter
 * and RecordOf find their way back from a fixture or body.
 */
#include "engine/physics/body_world.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/world_shape.h"

namespace engine {

namespace {

constexpr float kGravity = -9.81f;
constexpr float kFriction = 0.4f;
// Used for world units and for radians alike, see Moved.
constexpr float kPoseTolerance = 1e-5f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// Into [-pi, pi].
float WrapAngle(float a) {
    return std::remainder(a, 2 * kPi);
}

// World position and z angle (radians) of a transform, as a 2D body sees it.
void PoseOf(const Transform& t, b2Vec2& position, float& angle) {
    Vec3 p = t.position();
    // The angle is that of the object's x axis projected on the xy plane, so a tilt out of the
    // plane does not fail but changes the result: half a turn about y points the axis to (-1, 0)
    // and reads as half a turn about z.
    Vec3 right = t.rotation() * Vec3{1, 0, 0};
    position.Set(p.x, p.y);
    angle = (right.x == 0 && right.y == 0) ? 0.0f : std::atan2(right.y, right.x);
}

// The angle difference is wrapped because the same direction can be written two ways: 3.14159 and
// -3.14159 differ by 6.28318, which wraps to about -0.000005 and counts as not moved.
bool Moved(b2Vec2 p, float a, b2Vec2 q, float b) {
    return std::fabs(p.x - q.x) > kPoseTolerance || std::fabs(p.y - q.y) > kPoseTolerance ||
           std::fabs(WrapAngle(a - b)) > kPoseTolerance;
}

bool Finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

int Depth(const Object* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

}  // namespace

bool BodyWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ra = reinterpret_cast<FixtureRecord*>(a->GetUserData().pointer);
    auto* rb = reinterpret_cast<FixtureRecord*>(b->GetUserData().pointer);
    Collider2D* ca = ra ? ra->ref.get() : nullptr;
    Collider2D* cb = rb ? rb->ref.get() : nullptr;
    // A component can go between two steps while its fixture is still in Box2D; such a fixture
    // collides with nothing.
    if (!ca || !cb) return false;
    Object* oa = ca->gameObject();
    Object* ob = cb->gameObject();
    // An object never pushes its own ancestors or descendants.
    if (oa == ob || oa->IsDescendantOf(ob) || ob->IsDescendantOf(oa)) return false;
    return b2ContactFilter::ShouldCollide(a, b);
}

BodyWorld::BodyWorld() : world_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    world_->SetContactFilter(&filter_);
    // Static colliders are moved by code: nothing may fall asleep on one and stay floating.
    world_->SetAllowSleeping(false);
    b2BodyDef ground;
    // A static body at the origin without fixtures. It is the fixed end of the joints that hold
    // frozen axes.
    ground_ = world_->CreateBody(&ground);
}

// The bodies are freed along with world_, so components that outlive it must not keep a pointer to
// one.
BodyWorld::~BodyWorld() {
    for (auto& r : bodies_)
        if (Rigidbody2D* rb = r->ref.get()) rb->slot_.body = nullptr;
}

Vec2 BodyWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void BodyWorld::SetGravity(Vec2 g) {
    // A refused value leaves the previous gravity in force.
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        log::Warn("physics: ignored a gravity that is not a number");
        return;
    }
    world_->SetGravity(b2Vec2(g.x, g.y));
}

void BodyWorld::Add(Rigidbody2D* rb) {
    // The id is the key, so it must be assigned before this call; adding the same id twice does
    // nothing. The b2Body itself is made later, by SyncBody.
    if (byId_.count(rb->slot_.id)) return;
    auto r = std::make_unique<BodyRecord>();
    r->ref = rb;
    r->id = rb->slot_.id;
    byId_[rb->slot_.id] = r.get();
    bodies_.push_back(std::move(r));
}

BodyWorld::BodyRecord* BodyWorld::RecordOf(const Rigidbody2D* rb) {
    auto it = byId_.find(rb->slot_.id);
    // Checks the component as well as the id, so a record whose component has gone, or is another
    // one, is not returned.
    return it == byId_.end() || it->second->ref.get() != rb ? nullptr : it->second;
}

BodyWorld::BodyRecord* BodyWorld::RecordOf(b2Body* body) {
    // Null for ground_ and for the static bodies of lone colliders, whose user data is left at
    // zero. Callers use this to tell them from rigidbodies.
    return reinterpret_cast<BodyRecord*>(body->GetUserData().pointer);
}

void BodyWorld::DestroyBody(b2Body* body) {
    // Box2D frees the fixtures with the body, so records that point at them are emptied first;
    // otherwise ClearFixtures would later destroy the same fixtures again.
    for (auto& [id, f] : fixtures_) {
        if (f->on == body) {
            f->fixtures.clear();
            f->local.clear();
            f->on = nullptr;
        }
        if (f->ownBody == body) f->ownBody = nullptr;
    }
    world_->DestroyBody(body);  // its fixtures and joints go with it
}

bool BodyWorld::Step(float dt, const detail::ColliderSnapshot& colliders) {
    // Bodies and fixtures whose components have gone, before anything moves in Box2D.
    std::erase_if(bodies_, [&](const std::unique_ptr<BodyRecord>& r) {
        if (r->ref) return false;
        if (r->body) DestroyBody(r->body);
        // The record carries its own copy of the id because the component can no longer be asked
        // for it.
        byId_.erase(r->id);
        return true;
    });
    // Mark and sweep: a collider that is absent from the snapshot, or has become a trigger, stays
    // unmarked and loses its fixtures and static body below.
    for (auto& [id, f] : fixtures_) f->seen = false;
    for (const auto& e : colliders.colliders) {
        if (e.trigger) continue;
        auto& f = fixtures_[e.id];
        if (!f) {
            f = std::make_unique<FixtureRecord>();
            f->ref = e.collider;
        }
        f->seen = true;
    }
    std::erase_if(fixtures_, [&](auto& entry) {
        FixtureRecord& f = *entry.second;
        if (f.seen && f.ref) return false;
        ClearFixtures(f);
        if (f.ownBody) DestroyBody(f.ownBody);
        return true;
    });

    // Parents come before children, so that AfterStep writes a parent's transform before those of
    // the bodies beneath it. Depth follows the component to its object, which needs the dead
    // records removed above.
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const auto& a, const auto& b) {
        return Depth(a->ref->gameObject()) < Depth(b->ref->gameObject());
    });
    // Indexed like bodies_, whose order must not change from here to the loop that reads it.
    std::vector<bool> teleported(bodies_.size(), false);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        b2Body* before = bodies_[i]->body;
        // Copied beforehand, since SyncBody overwrites the pose it compares with. A body just
        // created counts as teleported too.
        b2Vec2 pose = bodies_[i]->pose;
        float angle = bodies_[i]->angle;
        SyncBody(*bodies_[i]);
        teleported[i] =
            bodies_[i]->body &&
            (before != bodies_[i]->body || Moved(pose, angle, bodies_[i]->pose, bodies_[i]->angle));
    }
    // Needs the bodies at their new transforms, and must run before ApplyMass because changed
    // fixtures mark the mass dirty.
    SyncFixtures(colliders);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyRecord& r = *bodies_[i];
        if (!r.active) continue;
        ApplyMass(r);
        SyncJoint(r, teleported[i]);
        BeforeStep(r, dt);
    }

    if (bodies_.empty() && fixtures_.empty()) return false;
    world_->Step(dt, kVelocityIterations, kPositionIterations);

    for (auto& r : bodies_)
        if (r->active) AfterStep(*r);
    return true;
}

void BodyWorld::SyncBody(BodyRecord& r) {
    Rigidbody2D* rb = r.ref.get();
    r.active = false;
    b2Vec2 p;
    float a;
    PoseOf(rb->transform(), p, a);
    // A NaN or infinite placement must not reach Box2D, where it would spread to whatever the body
    // touches. The body is disabled rather than destroyed, so it resumes once the placement is
    // usable; the error is logged once per record.
    bool placeable = Finite(p) && std::isfinite(a);
    if (!placeable && rb->isLive() && !r.badStateLogged) {
        log::Error("rigidbody on '{}' has a placement that is not a number; it is left out",
                   rb->name());
        r.badStateLogged = true;
    }
    if (!rb->isLive() || !placeable) {
        if (r.body && r.body->IsEnabled()) r.body->SetEnabled(false);
        return;
    }
    r.active = true;
    bool fixedRotation = (rb->constraints_ & kFreezeRotation) != 0;
    if (!r.body) {
        b2BodyDef def;
        def.type = ToBox2D(rb->type_);
        def.position = p;
        def.angle = a;
        // Velocities set on the component before the body existed take effect here. The component
        // counts in degrees per second, Box2D in radians: 90 becomes about 1.571.
        def.linearVelocity.Set(rb->velocity_.x, rb->velocity_.y);
        def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
        def.gravityScale = rb->gravityScale_;
        def.fixedRotation = fixedRotation;
        // Sorting bodies_ moves only the unique_ptrs, so this address holds for the life of the
        // record.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
        r.body = world_->CreateBody(&def);
        rb->slot_.body = r.body;
        r.pose = p;
        r.angle = a;
        r.massDirty = true;
        return;
    }
    if (!r.body->IsEnabled()) r.body->SetEnabled(true);
    if (r.body->GetType() != ToBox2D(rb->type_)) {
        r.body->SetType(ToBox2D(rb->type_));
        // Changing the type, or fixed rotation below, makes Box2D work out the mass again from
        // fixture densities, which are all zero here; ApplyMass has to set it anew.
        r.massDirty = true;
    }
    if (r.body->GetGravityScale() != rb->gravityScale_) r.body->SetGravityScale(rb->gravityScale_);
    if (r.body->IsFixedRotation() != fixedRotation) {
        r.body->SetFixedRotation(fixedRotation);
        r.massDirty = true;
    }
    // Moved by code since the last step: the body jumps there.
    if (Moved(p, a, r.pose, r.angle)) {
        r.body->SetTransform(p, a);
        r.pose = p;
        r.angle = a;
    }
}

void BodyWorld::SyncFixtures(const detail::ColliderSnapshot& colliders) {
    for (const auto& e : colliders.colliders) {
        if (e.trigger) continue;
        // Step has already made an entry for each solid collider in the snapshot.
        FixtureRecord& f = *fixtures_[e.id];
        b2Body* target = nullptr;
        if (e.body)
            if (BodyRecord* r = RecordOf(e.body)) target = r->body;
        if (target) {
            // The collider has come under a rigidbody, so the static body it had of its own goes,
            // with the fixtures on it.
            if (f.ownBody) {
                DestroyBody(f.ownBody);
                f.ownBody = nullptr;
            }
        } else {
            // A collider of its own static body whose outline stands as it stood: nothing to redo.
            if (e.outline == f.builtFrom && f.ownBody && f.on == f.ownBody) continue;
            b2Vec2 p;
            float a;
            PoseOf(e.object->transform(), p, a);
            if (!Finite(p) || !std::isfinite(a)) continue;
            if (!f.ownBody) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = p;
                def.angle = a;
                f.ownBody = world_->CreateBody(&def);
            } else if (Moved(p, a, f.ownBody->GetPosition(), f.ownBody->GetAngle())) {
                f.ownBody->SetTransform(p, a);
            }
            target = f.ownBody;
        }
        // Pieces are compared in the body's own frame, so a collider travelling with its body
        // matches and keeps its fixtures and contacts. A corner at (3.5, 0.5) on an unrotated body
        // at (3, 0) is (0.5, 0.5), and still is after both move by 1.
        std::vector<ColliderShape> local;
        for (int i = 0; i < e.shapeCount; ++i)
            local.push_back(
                detail::ToLocal(colliders.shapes[e.firstShape + i], target->GetTransform()));
        bool same = f.on == target && local.size() == f.local.size();
        for (size_t i = 0; same && i < local.size(); ++i)
            same = detail::SamePiece(local[i], f.local[i]);
        if (!same) SetFixtures(f, target, std::move(local));
        f.builtFrom = e.outline;
    }
}

void BodyWorld::ClearFixtures(FixtureRecord& f) {
    if (f.on) {
        for (b2Fixture* fixture : f.fixtures) f.on->DestroyFixture(fixture);
        // Destroying a fixture resets the body's mass in Box2D. A lone collider's static body has
        // no record and needs no mass.
        if (BodyRecord* r = RecordOf(f.on)) r->massDirty = true;
    }
    f.fixtures.clear();
    f.local.clear();
    f.on = nullptr;
}

void BodyWorld::SetFixtures(FixtureRecord& f, b2Body* body, std::vector<ColliderShape> local) {
    ClearFixtures(f);
    f.on = body;
    for (const ColliderShape& piece : local) {
        detail::WorldShape shape;
        // A piece that makes no shape gets no fixture but stays in f.local, so the next comparison
        // still matches and the piece is not tried again at every step.
        if (!detail::MakeShape(piece, shape)) continue;
        shape.polygon.m_radius = b2_polygonRadius;  // the solver's skin
        b2FixtureDef def;
        def.shape = &shape.shape();
        def.density = 0;  // the body's mass is set as a whole (ApplyMass)
        def.friction = kFriction;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&f);
        f.fixtures.push_back(body->CreateFixture(&def));
    }
    f.local = std::move(local);
    if (BodyRecord* r = RecordOf(body)) r->massDirty = true;
}

void BodyWorld::ApplyMass(BodyRecord& r) {
    Rigidbody2D* rb = r.ref.get();
    // Leaves massDirty set, so the mass is applied if the body turns dynamic later.
    if (r.body->GetType() != b2_dynamicBody) return;
    if (!r.massDirty && r.appliedMass == rb->mass_) return;
    r.massDirty = false;
    r.appliedMass = rb->mass_;

    // The shapes give the distribution of mass (centre, inertia), scaled to the body's mass.
    // Worked out here rather than by Box2D, whose own sum asserts when a tiny shape sits far
    // from the body's origin.
    double shapeMass = 0, cx = 0, cy = 0, inertia = 0;  // inertia about the body's origin
    // Density 1 makes each shape's mass its area. Two unit squares centred at (0, 0) and (2, 0)
    // give shapeMass 2, centre (1, 0) and inertia 1/6 + (1/6 + 4) = 4.333 about the origin.
    for (b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        shapeMass += md.mass;
        cx += md.mass * md.center.x;
        cy += md.mass * md.center.y;
        inertia += md.I;
    }
    float mass = rb->mass_;
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    double ownInertia = mass / 6.0;  // no solid shape: a unit square's
    if (shapeMass > 0) {
        cx /= shapeMass;
        cy /= shapeMass;
        data.center.Set(static_cast<float>(cx), static_cast<float>(cy));
        // Parallel axis theorem, then scaling: for those two squares and a body mass of 4, (4.333
        // - 2 * 1) * (4 / 2) = 4.667 about the centre.
        ownInertia = (inertia - shapeMass * (cx * cx + cy * cy)) * (mass / shapeMass);
    }
    float offCentre = mass * b2Dot(data.center, data.center);
    float own = std::max(static_cast<float>(ownInertia), 1e-7f * mass);
    // SetMassData expects inertia about the body's origin, so the offset part is added: 4 + 4.667
    // = 8.667 in the example. Far from the origin a float can swallow the small part: with mass 1
    // and a centre 1000 away, 1000000 + 0.01 rounds to 1000000. The loop then raises the sum until
    // a positive rest remains.
    data.I = offCentre + own;
    // Box2D takes the off-centre part away again and asserts something is left.
    for (int i = 0; i < 8 && !(data.I - mass * b2Dot(data.center, data.center) > 0.0f); ++i)
        data.I = data.I * 1.001f + 1e-6f;
    r.body->SetMassData(&data);
}

void BodyWorld::SyncJoint(BodyRecord& r, bool reanchor) {
    Rigidbody2D* rb = r.ref.get();
    unsigned want = rb->type_ == RigidbodyType2D::Dynamic ? rb->constraints_ & kFreezePosition : 0;
    // A teleported body needs a new joint even with the same axes, as the old one would drag it
    // back to its former anchor.
    if (want == r.jointAxes && !(reanchor && want)) return;
    if (r.joint) world_->DestroyJoint(r.joint);
    r.joint = nullptr;
    r.jointAxes = want;
    r.anchor = r.body->GetPosition();
    // Both axes frozen: a revolute joint pins the point but leaves rotation free, which is frozen
    // separately through fixedRotation.
    if (want == kFreezePosition) {
        b2RevoluteJointDef def;
        def.Initialize(ground_, r.body, r.anchor);
        r.joint = world_->CreateJoint(&def);
    } else if (want) {
        // Free along the other axis, with no spring.
        b2WheelJointDef def;
        def.Initialize(ground_, r.body, r.anchor,
                       want == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        r.joint = world_->CreateJoint(&def);
    }
}

void BodyWorld::BeforeStep(BodyRecord& r, float dt) {
    Rigidbody2D* rb = r.ref.get();
    b2Vec2 v = r.body->GetLinearVelocity();
    // Read before forces and moves alter it; a MovePosition would otherwise show up as a very high
    // speed.
    rb->velocityBeforeStep_ = {v.x, v.y};
    if (r.body->GetType() == b2_dynamicBody &&
        (rb->pendingForce_.x != 0 || rb->pendingForce_.y != 0))
        r.body->ApplyForceToCenter(b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y), true);
    // Cleared for every body type, so a force on a body that is not dynamic is dropped, not saved
    // up.
    rb->pendingForce_ = {};
    if (rb->pendingMove_) {
        b2Vec2 target(rb->pendingMove_->x, rb->pendingMove_->y);
        rb->pendingMove_.reset();
        if (r.body->GetType() == b2_staticBody) {
            r.body->SetTransform(target, r.body->GetAngle());
            rb->transform().SetPosition({target.x, target.y, rb->transform().position().z});
            // Reading the pose back keeps the next SyncBody from taking this move for one made by
            // code.
            PoseOf(rb->transform(), r.pose, r.angle);
        } else {
            r.moving = true;
            r.moveTarget = target;
            r.velocityBeforeMove = v;
            // The speed that covers the distance in one step, so the body pushes what is in its
            // way: 0.5 units in 0.02 s is 25 units per second. dt must be above zero.
            r.body->SetLinearVelocity((1.0f / dt) * (target - r.body->GetPosition()));
        }
    }
    if (r.body->GetType() == b2_dynamicBody) {
        // Comes after the move above, so a MovePosition has no effect along a frozen axis.
        b2Vec2 held = r.body->GetLinearVelocity();
        if (rb->constraints_ & kFreezePositionX) held.x = 0;
        if (rb->constraints_ & kFreezePositionY) held.y = 0;
        r.body->SetLinearVelocity(held);
        if (rb->constraints_ & kFreezeRotation) r.body->SetAngularVelocity(0);
    }
}

void BodyWorld::AfterStep(BodyRecord& r) {
    Rigidbody2D* rb = r.ref.get();
    if (r.body->GetType() == b2_staticBody) return;
    b2Vec2 p = r.body->GetPosition();
    float a = r.body->GetAngle();
    b2Vec2 v = r.body->GetLinearVelocity();
    if (!Finite(p) || !std::isfinite(a) || !Finite(v) ||
        !std::isfinite(r.body->GetAngularVelocity())) {
        if (!r.badStateLogged)
            log::Error("rigidbody on '{}' reached a position that is not a number; it is put back",
                       rb->name());
        r.badStateLogged = true;
        // Back to the last agreed pose and at rest; the transform was not touched in this step.
        r.body->SetTransform(r.pose, r.angle);
        r.body->SetLinearVelocity(b2Vec2(0, 0));
        r.body->SetAngularVelocity(0);
        rb->velocity_ = {};
        rb->angularVelocity_ = 0;
        return;
    }
    bool reposition = false;
    if (r.moving) {
        r.moving = false;
        // The body ends exactly on the target even if a contact stopped it short, and gets back
        // the velocity it had before the move.
        p = r.moveTarget;
        v = r.velocityBeforeMove;
        reposition = true;
    }
    if (r.body->GetType() == b2_dynamicBody) {
        // The joint holds frozen axes up to the solver's tolerance; snap the rest.
        if (rb->constraints_ & kFreezePositionX) {
            reposition |= p.x != r.anchor.x;
            p.x = r.anchor.x;
            v.x = 0;
        }
        if (rb->constraints_ & kFreezePositionY) {
            reposition |= p.y != r.anchor.y;
            p.y = r.anchor.y;
            v.y = 0;
        }
    }
    if (reposition) r.body->SetTransform(p, a);
    r.body->SetLinearVelocity(v);

    Transform& t = rb->transform();
    // Compared with the last agreed pose, so a body that stayed put does not write its transform.
    // The z coordinate is kept.
    if (p.x != r.pose.x || p.y != r.pose.y) t.SetPosition({p.x, p.y, t.position().z});
    // Box2D's angle keeps counting past a full turn while the stored one comes from atan2: 7.0
    // against 0.7 is a turn of about 0.017, not 6.3. Only this turn about world z is applied,
    // which preserves any tilt about the other axes.
    float turn = WrapAngle(a - r.angle);
    if (std::fabs(turn) > 1e-7f)
        t.SetRotation(Quat::AxisAngle({0, 0, 1}, turn * kRad2Deg) * t.rotation());
    // Read back from the transform, not copied from the body, so that rounding in the transform
    // does not look like a move by code at the next step.
    PoseOf(t, r.pose, r.angle);
    rb->velocity_ = {v.x, v.y};
    rb->angularVelocity_ = r.body->GetAngularVelocity() * kRad2Deg;
}

}  // namespace engine
