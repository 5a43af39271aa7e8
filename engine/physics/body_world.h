#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider_snapshot.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ref.h"

namespace engine {

// The Box2D side of the physics: one body per Rigidbody2D, a static body for each solid collider
// that has none, fixtures for solid colliders (triggers are checked by the contact tracker
// alone). Each step brings Box2D up to date with the transforms, steps it, and writes moving
// bodies back.
class BodyWorld {
public:
    BodyWorld();
    ~BodyWorld();
    BodyWorld(const BodyWorld&) = delete;
    BodyWorld& operator=(const BodyWorld&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    void Add(Rigidbody2D* rb);
    // `colliders` holds every collider that may touch now, their outlines in world terms.
    // False when there was nothing to simulate (no body, no solid collider): nothing moved.
    bool Step(float dt, const detail::ColliderSnapshot& colliders);

private:
    struct BodyRecord {
        Ref<Rigidbody2D> ref;
        uint64_t id = 0;
        b2Body* body = nullptr;
        b2Joint* joint = nullptr;
        unsigned jointAxes = 0;  // frozen position axes the joint holds
        b2Vec2 pose{0, 0};       // as last synced with the transform
        float angle = 0;
        b2Vec2 anchor{0, 0};  // coordinates held by frozen axes
        bool massDirty = true;
        float appliedMass = -1;
        bool moving = false;  // MovePosition this step
        b2Vec2 moveTarget{0, 0};
        b2Vec2 velocityBeforeMove{0, 0};
        bool active = false;  // live and placed this step
        bool badStateLogged = false;
    };
    struct FixtureRecord {
        Ref<Collider2D> ref;
        b2Body* ownBody = nullptr;  // static body of a collider without a Rigidbody2D
        b2Body* on = nullptr;
        std::vector<b2Fixture*> fixtures;
        std::vector<ColliderShape> local;
        uint64_t builtFrom = 0;  // the collider's outline the fixtures were last checked against
        bool seen = false;
    };
    class Filter : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    void DestroyBody(b2Body* body);
    void SyncBody(BodyRecord& r);
    void SyncFixtures(const detail::ColliderSnapshot& colliders);
    void SetFixtures(FixtureRecord& f, b2Body* body, std::vector<ColliderShape> local);
    void ClearFixtures(FixtureRecord& f);
    void ApplyMass(BodyRecord& r);
    void SyncJoint(BodyRecord& r, bool reanchor);
    void BeforeStep(BodyRecord& r, float dt);
    void AfterStep(BodyRecord& r);
    BodyRecord* RecordOf(const Rigidbody2D* rb);
    static BodyRecord* RecordOf(b2Body* body);

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    Filter filter_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::unordered_map<uint64_t, BodyRecord*> byId_;
    std::unordered_map<uint64_t, std::unique_ptr<FixtureRecord>> fixtures_;
};

}  // namespace engine
