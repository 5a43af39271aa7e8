/*
 * Checks contacts, motion and point queries of the 2D physics. Box builds colliders with or
 * without a body, Listen attaches a ContactLog, and Checks steps frames that each hold one contact
 * check; the order of entries in the shared log is then compared exactly. Tests that run several
 * cases must reset the engine and clear the log between them, since the log belongs to the fixture
 * and not to the engine. Later tests read positions, velocities and query results directly.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphic.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene.h"
#include "engine_fixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::Object;
using engine::PolygonCollider2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

namespace {

// Records contact callbacks as "receiver:Kind(other)"; optional hooks act on them.
class ContactLog : public engine::Component {
public:
    Log* log = nullptr;
    // Called after the entry is written, so whatever the hook sets off appears in the log behind
    // the Enter that caused it.
    std::function<void(Collider2D*)> onEnter;
    // Starts as true so that a test expecting false also proves that an Exit arrived.
    bool activeAtLastExit = true;
    std::vector<Collision2D> collisions;

    void Note(const char* kind, Collider2D* other) {
        if (log) log->push_back(name() + ":" + kind + "(" + other->name() + ")");
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override {
        // Read during the callback itself, to show whether the object already counts as inactive
        // when it hears the end.
        activeAtLastExit = gameObject()->activeInHierarchy();
        Note("Exit", other);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Keeps the whole collision, as the log holds only names and a test may want the velocity
        // and contact points later.
        collisions.push_back(c);
        Note("Collide", c.collider);
    }
};

// Something drawn, for the press order.
class Drawn : public engine::Component, public engine::Renderable {
public:
    int order = 0;
    int sortingOrder() const override { return order; }
};

// None adds no Rigidbody2D at all, which is a different setup from a Static body even where the
// two should behave alike.
enum class Body { None, Static, Kinematic, Dynamic };

class PhysicsTest : public EngineTest {
protected:
    engine::Physics& physics() { return eng().physics(); }

    // One frame of exactly one fixed step, so one contact check.
    void Checks(int n) { Frames(n, 0.02); }

    ContactLog* Listen(Object* o) {
        auto* l = o->AddComponent<ContactLog>();
        // Every listener writes to the same log, so it also shows the order between objects.
        // Nothing is recorded before this line has run.
        l->log = &log;
        return l;
    }

    Object* Box(const std::string& name, Vec2 at, bool trigger, Body body = Body::None,
                Vec2 size = {1, 1}, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        // Sets the world position, after the parent is in place, so a child box stands at the
        // given point wherever its parent is.
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        if (body != Body::None) {
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetBodyType(body == Body::Static      ? RigidbodyType2D::Static
                            : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                                      : RigidbodyType2D::Dynamic);
            // Bodies stay where they were put unless a test turns gravity on; contact tests would
            // otherwise drift apart while stepping.
            rb->SetGravityScale(0);
        }
        return o;
    }
};

// Two body-less triggers, apart until a test moves them together.
class TriggerPairTest : public PhysicsTest {
protected:
    // Also called by hand after an engine reset to build the pair again. It sets all four pointers
    // anew, since the reset took away the objects they pointed to.
    void SetUp() override {
        PhysicsTest::SetUp();
        a = Box("A", {0, 0}, true);
        b = Box("B", {5, 0}, true);
        la = Listen(a);
        lb = Listen(b);
    }
    // The boxes are one unit wide, so centres 0.5 apart overlap by half a unit. At the starting
    // distance of 5, or at 3, they are clear of each other.
    void Touch() { b->transform().SetPosition({0.5f, 0}); }

    Object* a = nullptr;
    Object* b = nullptr;
    ContactLog* la = nullptr;
    ContactLog* lb = nullptr;
};

TEST_F(TriggerPairTest, BeginStayEndReachEveryComponentOfBothSides) {
    la->SetEnabled(false);  // a disabled component still hears its contacts
    Checks(1);
    EXPECT_TRUE(log.empty());
    Touch();  // moved by code, no body: seen where it is now
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Enter(B)", "B:Enter(A)"}));
    log.clear();
    Checks(2);
    // Each check writes one Stay for either side, so two checks give four entries, pair by pair.
    EXPECT_EQ(log, (Log{"A:Stay(B)", "B:Stay(A)", "A:Stay(B)", "B:Stay(A)"}));
    log.clear();
    b->transform().SetPosition({3, 0});
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Exit(B)", "B:Exit(A)"}));
    log.clear();
    Checks(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerPairTest, ContactsGoOnOncePerFrameWhilePaused) {
    eng().time().timeScale = 0;
    Touch();
    Frames(1);
    EXPECT_EQ(log, (Log{"A:Enter(B)", "B:Enter(A)"}));
    log.clear();
    Frames(3);
    // No scaled time passes, yet every frame still makes one check: three frames with two sides
    // each give six entries.
    EXPECT_EQ(log.size(), 6u);
    b->transform().SetPosition({3, 0});
    Frames(1);
    EXPECT_EQ(log.back(), "B:Exit(A)");
}

TEST_F(TriggerPairTest, EndingEitherWayReachesBothSidesAtOnce) {
    struct Case {
        const char* what;
        // Receives the B side. Cases not marked for the end of the frame must have logged both
        // exits by the time this returns, as no step is made for them.
        std::function<void(Object* b)> end;
        bool atEndOfFrame;  // destruction happens at the end of the frame
    };
    const std::vector<Case> cases = {
        {"deactivate", [](Object* o) { o->SetActive(false); }, false},
        {"deactivate parent",
         [](Object* o) {
             Object* p = Object::Create("P");
             o->SetParent(p);
             p->SetActive(false);
         },
         false},
        {"disable collider", [](Object* o) { o->GetComponent<BoxCollider2D>()->SetEnabled(false); },
         false},
        {"destroy object", [](Object* o) { engine::Destroy(o); }, true},
        {"destroy collider", [](Object* o) { engine::Destroy(o->GetComponent<BoxCollider2D>()); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::Reset();
        log.clear();
        // Order matters: the reset removes the old pair, the clearing drops its entries, and only
        // then are new listeners attached.
        SetUp();
        Touch();
        Checks(1);
        log.clear();
        c.end(b);
        if (c.atEndOfFrame) {
            Frames(1);
            // Guards the erase below, which steps back two entries from the end and would be
            // undefined on a shorter log.
            ASSERT_GE(log.size(), 2u);
            // The frame's own check may write a Stay for both sides before the destruction, so
            // only the last two entries are kept.
            log.erase(log.begin(), log.end() - 2);
        }
        EXPECT_EQ(log, (Log{"A:Exit(B)", "B:Exit(A)"}));
        log.clear();
        // An end that was already reported must not come a second time from the regular check.
        Checks(2);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(TriggerPairTest, DeactivatedSideReadsInactiveInItsEndAndBeginsAgainWhenShown) {
    Touch();
    Checks(1);
    b->SetActive(false);
    // The exit came from inside SetActive, and the object already read as inactive in it. A
    // handler can use this to tell being hidden from moving apart.
    EXPECT_FALSE(lb->activeAtLastExit);
    log.clear();
    b->SetActive(true);
    // Showing the object again reports nothing by itself; the next check finds the overlap and
    // treats it as a new contact, hence Enter and not Stay.
    EXPECT_TRUE(log.empty());
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Enter(B)", "B:Enter(A)"}));
}

TEST_F(PhysicsTest, HandlerMayHideItselfAndDestroyItsPartner) {
    Object* a = Box("A", {0, 0}, true);
    Object* b = Box("B", {0.2f, 0}, true);
    Object* c = Box("C", {0.4f, 0}, true);
    auto* la = Listen(a);
    Listen(b);
    Listen(c);
    // Hides A during the first callback of the check. B then never hears of A, neither beginning
    // nor end, and the overlap of A and C goes unreported. B is only marked for destruction, so it
    // still exchanges Enter with C in this check.
    la->onEnter = [a](Collider2D* other) {
        a->SetActive(false);
        engine::Destroy(other->gameObject());
    };
    Checks(1);
    // A's other contacts end with it before anyone heard them begin; B goes at the end of the
    // frame and C hears B's end.
    EXPECT_EQ(log, (Log{"A:Enter(B)", "A:Exit(B)", "B:Enter(C)", "C:Enter(B)", "B:Exit(C)",
                        "C:Exit(B)"}));
    log.clear();
    Checks(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, HandlerMayMoveOrReparentObjects) {
    Object* a = Box("A", {0, 0}, true);
    Object* b = Box("B", {0.5f, 0}, true);
    Listen(a)->onEnter = [a, b](Collider2D*) {
        b->SetParent(a);  // now a descendant: they no longer touch
        a->transform().SetPosition({10, 0});
    };
    Listen(b);
    Checks(1);
    // B still hears its Enter although the hook has already made it a child of A and moved both:
    // the contact was found before the hook ran. The next check ends it for both sides.
    EXPECT_EQ(log, (Log{"A:Enter(B)", "B:Enter(A)"}));
    log.clear();
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Exit(B)", "B:Exit(A)"}));
}

// What the physics keeps between checks (each collider's body, its outline) must follow
// every change made after a first check.
TEST_F(PhysicsTest, ContactsFollowBodiesAddedRemovedAndReparented) {
    Object* holder = Object::Create("Holder");
    // The holder has no collider of its own, so it can hear contacts only through a body that
    // takes in its child's collider.
    Listen(holder);
    Object* hand = Box("Hand", {0, 0}, true, Body::None, {1, 1}, holder);
    Listen(hand);
    Listen(Box("Goal", {0.5f, 0}, true));
    Checks(1);
    EXPECT_EQ(log, (Log{"Hand:Enter(Goal)", "Goal:Enter(Hand)"})) << "no body: the hand hears";
    log.clear();

    // Adding a body changes who is told, not the contact: it goes on as Stay. The side with the
    // body is now heard by the body's object, while Goal is still handed the collider Hand.
    holder->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Checks(1);
    EXPECT_EQ(log, (Log{"Holder:Stay(Goal)", "Goal:Stay(Hand)"})) << "now the body's object";
    log.clear();

    engine::Destroy(holder->GetComponent<Rigidbody2D>());
    Checks(2);  // removed at the end of the first; its contacts end with it
    // The first check still sees the body and writes Stay. Its removal at the end of that frame
    // sends the exits to Holder, and the second check begins the contact afresh with Hand as the
    // receiver.
    EXPECT_EQ(log, (Log{"Holder:Stay(Goal)", "Goal:Stay(Hand)", "Holder:Exit(Goal)",
                        "Goal:Exit(Hand)", "Hand:Enter(Goal)", "Goal:Enter(Hand)"}));
    log.clear();

    Object* other = Object::Create("Other");
    other->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Listen(other);
    // Both parents stand at the origin, so the hand stays in place and the contact has no reason
    // to break.
    hand->SetParent(other);
    Checks(1);
    EXPECT_EQ(log, (Log{"Other:Stay(Goal)", "Goal:Stay(Hand)"})) << "moved under another body";
}

TEST_F(PhysicsTest, OutlinesAreSeenAgainWhenTheyChange) {
    Object* a = Box("A", {0, 0}, true);
    Object* b = Box("B", {2, 0}, true);
    Listen(a);
    auto* box = a->GetComponent<BoxCollider2D>();
    Checks(1);
    EXPECT_TRUE(log.empty());
    // B covers x from 1.5 to 2.5. A reached 0.5 before and reaches 3.5 / 2 = 1.75 now, so they
    // overlap without either object having moved.
    box->size = {3.5f, 1};
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Enter(B)"})) << "grown";
    log.clear();
    box->size = {1, 1};
    // Size and offset change between two checks: the box now covers 1.5 to 2.5, exactly over B.
    // Only the final outline counts, so the contact continues.
    box->offset = {2, 0};
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Stay(B)"})) << "shrunk but shifted onto it";
    log.clear();
    b->transform().SetLocalScale({0.1f, 0.1f, 1});
    // Scaled to a tenth, B covers 3.95 to 4.05, well beyond A's edge at 2.5.
    b->transform().SetPosition({4, 0});
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Exit(B)"})) << "the other moved away";
}

TEST_F(PhysicsTest, ASolidColliderMovedByCodeIsMetWhereItIsNow) {
    Object* floor = Box("Floor", {0, 0}, false, Body::None, {4, 1});
    Object* crate = Box("Crate", {0, 2}, false, Body::Dynamic);
    auto* rb = crate->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(1);
    Seconds(1);
    // The floor's top is at 0.5 and half the crate is 0.5, so it rests with its centre at 1.
    ASSERT_NEAR(crate->transform().position().y, 1.0f, 0.03f);
    floor->transform().SetPosition({0, -3});
    // A query between steps sees the floor's new place first; the solver must see it too.
    EXPECT_EQ(physics().OverlapPoint({0, -3}), floor->GetComponent<Collider2D>());
    Seconds(1.5);
    // The floor's top is now at -2.5, so the crate rests at -2. Falling 3 units takes about 0.8 s,
    // which leaves time to settle.
    EXPECT_NEAR(crate->transform().position().y, -2.0f, 0.05f) << "fell onto the moved floor";
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirBodyAndNeverTouchKin) {
    Object* body = Object::Create("Body");
    body->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Listen(body);
    Box("Arm", {0, 0}, false, Body::None, {1, 1}, body);
    Box("Leg", {0.5f, -0.5f}, true, Body::None, {1, 1}, body);  // same body as Arm
    Object* t = Box("T", {0.6f, 0.6f}, true);
    Listen(t);
    // Inner covers y from 0.7 to 1.7 and so overlaps T, its parent, but not Arm, whose top is at
    // 0.5. Leg ends at y = 0, below T's lower edge at 0.1. Arm and T are therefore the only pair
    // that may report.
    Object* inner = Box("Inner", {0.6f, 1.2f}, true, Body::None, {1, 1}, t);  // T's child
    Listen(inner);
    Checks(2);
    EXPECT_EQ(log, (Log{"Body:Enter(T)", "T:Enter(Arm)", "Body:Stay(T)", "T:Stay(Arm)"}));
}

TEST_F(PhysicsTest, SolidContactNeedsADynamicBodyTriggersNeedNone) {
    struct Case {
        bool triggerA;
        Body bodyA;
        bool triggerB;
        Body bodyB;
        Log want;
    };
    // Solid pairs without a dynamic body expect an empty log. As soon as one side is a trigger
    // both sides hear Enter instead of Collide, whatever the bodies are, even with none at all.
    const std::vector<Case> cases = {
        {false, Body::None, false, Body::None, {}},
        {false, Body::Static, false, Body::Kinematic, {}},
        {false, Body::Kinematic, false, Body::Kinematic, {}},
        {false, Body::Dynamic, false, Body::None, {"A:Collide(B)", "B:Collide(A)"}},
        {false, Body::Dynamic, false, Body::Dynamic, {"A:Collide(B)", "B:Collide(A)"}},
        {true, Body::None, true, Body::None, {"A:Enter(B)", "B:Enter(A)"}},
        {true, Body::None, false, Body::Static, {"A:Enter(B)", "B:Enter(A)"}},
        {false, Body::Kinematic, true, Body::Dynamic, {"A:Enter(B)", "B:Enter(A)"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const Case& c = cases[i];
        engine::Engine::Reset();
        log.clear();
        Listen(Box("A", {0, 0}, c.triggerA, c.bodyA));
        // Offset by half a box on both axes, so the pair overlaps from the start and one check is
        // enough to report it.
        Listen(Box("B", {0.5f, 0.5f}, c.triggerB, c.bodyB));
        Checks(1);
        EXPECT_EQ(log, c.want);
    }
}

TEST_F(PhysicsTest, OverlapAtSceneWakeBeginsAtTheFirstCheckOncePerPair) {
    // The builder runs when the scene is loaded, not here, so its reference captures must still be
    // valid while the frames below are stepped.
    eng().scenes().Register("S", [&](engine::Scene&) {
        Listen(Box("A", {0, 0}, true, Body::None, {4, 1}));
        // A U shape: its two arms are separate convex pieces, both inside A.
        Object* u = Object::Create("U");
        auto* poly = u->AddComponent<PolygonCollider2D>();
        poly->points = {{-1, -0.4f}, {1, -0.4f}, {1, 0.4f},     {0.6f, 0.4f},
                        {0.6f, 0},   {-0.6f, 0}, {-0.6f, 0.4f}, {-1, 0.4f}};
        poly->isTrigger = true;
        Listen(u);
    });
    eng().scenes().LoadScene("S");
    Checks(1);  // the request frame: nothing there yet
    EXPECT_TRUE(log.empty());
    Checks(1);  // the scene wakes, then the frame's check
    // One entry per side although several pieces of U lie in A: contacts are kept per pair of
    // colliders, not per piece.
    EXPECT_EQ(log, (Log{"A:Enter(U)", "U:Enter(A)"}));
    log.clear();
    Checks(1);
    EXPECT_EQ(log, (Log{"A:Stay(U)", "U:Stay(A)"}));
}

TEST_F(PhysicsTest, SceneRemovalTakesItsCollidersWithoutCallbacks) {
    eng().scenes().Register("One", [&](engine::Scene&) { Listen(Box("A", {0, 0}, true)); });
    eng().scenes().Register("Two", [&](engine::Scene&) { Listen(Box("B", {0.5f, 0}, true)); });
    eng().scenes().LoadScene("One");
    // Additive loading keeps scene One, so the boxes of both scenes can meet.
    eng().scenes().LoadScene("Two", engine::LoadMode::Additive);
    Checks(3);
    ASSERT_FALSE(log.empty());
    // Stay entries may follow within the three checks, so only the first entry is compared.
    EXPECT_EQ(log.front(), "A:Enter(B)");
    log.clear();
    eng().scenes().UnloadScene("Two");
    // Unlike deactivating or destroying an object, unloading its scene sends no Exit, not even to
    // the listener that remains.
    EXPECT_TRUE(log.empty());
    Checks(3);
    EXPECT_TRUE(log.empty());
    // The point lies in B, which covers 0 to 1, and outside A, which ends at 0.5, so null means
    // that B's collider has gone.
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0}), nullptr);
}

TEST_F(PhysicsTest, UnusableOutlineIsLoggedOnceAndTouchesNothing) {
    engine::log::Capture capture;
    Listen(Box("Flat", {0, 0}, true, Body::None, {0, 1}));
    Object* bow = Object::Create("Bow");  // crossing edges
    auto* poly = bow->AddComponent<PolygonCollider2D>();
    // The first and third edges are the two diagonals of a square and cross at the origin.
    poly->points = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    poly->isTrigger = true;
    Listen(bow);
    // A sound trigger in the same place: it would log an Enter at once if either bad outline were
    // used in some form.
    Listen(Box("Other", {0, 0}, true));
    Checks(5);
    EXPECT_TRUE(log.empty());
    // One warning per outline, not per check, over five checks.
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);
    EXPECT_TRUE(capture.Contains("'Flat'"));
    EXPECT_TRUE(capture.Contains("'Bow'"));
}

TEST_F(PhysicsTest, NumbersThatAreNotNumbersAreLoggedOnceAndIgnored) {
    engine::log::Capture capture;
    Object* o = Box("Ball", {0, 0}, false, Body::Dynamic);
    auto* rb = o->GetComponent<Rigidbody2D>();
    // A good velocity first, so the checks below can show that the refused values left it
    // unchanged.
    rb->SetVelocity({1, 0});
    rb->SetVelocity({NAN, 0});
    rb->AddForce({INFINITY, 0});
    rb->AddForce({0, NAN}, engine::ForceMode::Impulse);
    rb->MovePosition({NAN, NAN});
    rb->SetMass(-1);
    Checks(5);
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);  // the numbers once, the mass once
    EXPECT_FLOAT_EQ(rb->velocity().x, 1);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    // Five steps of 0.02 s at speed 1 make 0.1. The refused MovePosition has not moved the body
    // either.
    EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-4);

    // A rotation that is not a number is refused by the transform; the body goes on as before.
    o->transform().SetLocalRotation({NAN, 0, 0, 1});
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 3);
    EXPECT_EQ(o->transform().localRotation(), engine::Quat{});
    Checks(1);
    // One more step adds 0.02, so the refused rotation has not disturbed the motion.
    EXPECT_NEAR(o->transform().position().x, 0.12f, 1e-4);
}

TEST_F(PhysicsTest, TinyColliderFarFromItsBodyKeepsTheSolverSound) {
    Object* o = Object::Create("Body");
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(1);
    Box("Speck", {300, 0}, false, Body::None, {0.005f, 0.005f}, o);
    Checks(5);
    // A finite position shows that no bad number came out of the solver; the check on y shows that
    // the body really fell and was not just left out.
    EXPECT_TRUE(engine::IsFinite(o->transform().position()));
    EXPECT_LT(o->transform().position().y, 0);
}

// ---------------------------------------------------------------- dynamics

TEST_F(PhysicsTest, GravityMovesADynamicBodyAndTheTransformFollows) {
    Object* o = Box("Ball", {0, 0}, false, Body::Dynamic);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(1);
    Seconds(1);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
    // The exact fall after one second is 9.81 / 2, about 4.9. Adding up fixed steps gives a
    // slightly different sum, which the tolerance allows for.
    EXPECT_NEAR(o->transform().position().y, -4.9f, 0.15f);
    EXPECT_NEAR(rb->position().y, o->transform().position().y, 1e-4);
    EXPECT_FLOAT_EQ(o->transform().position().x, 0);

    // Moved by code: the body jumps there and goes on falling from it.
    o->transform().SetPosition({5, 5});
    Checks(1);
    EXPECT_FLOAT_EQ(o->transform().position().x, 5);
    // The jump keeps the speed of about 9.81 and the step adds 9.81 * 0.02, about 0.2. That moves
    // the body some 0.2 down, from 5 to about 4.8.
    EXPECT_NEAR(o->transform().position().y, 5 - (9.81f + 0.2f) * 0.02f, 0.01f);
}

TEST_F(PhysicsTest, FrozenAxisHoldsItsCoordinateAndFreezingStopsMotionAtOnce) {
    Object* o = Box("Ball", {0, 1}, false, Body::Dynamic);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(1);
    rb->SetConstraints(engine::kFreezePositionY);
    rb->SetVelocity({2, 0});
    // 50 steps of 0.02 s make one second, so speed 2 carries the body to x = 2 while the frozen y
    // ignores gravity.
    Checks(50);
    EXPECT_FLOAT_EQ(o->transform().position().y, 1);
    EXPECT_NEAR(o->transform().position().x, 2, 0.01f);

    rb->SetConstraints(engine::kFreezePositionX);
    // Read before any step: freezing the axis clears its speed straight away.
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    float x = o->transform().position().x;
    Checks(10);
    EXPECT_FLOAT_EQ(o->transform().position().x, x);
    // The new constraints replace the old ones, so y is free again and the body falls about 0.2 in
    // ten steps.
    EXPECT_LT(o->transform().position().y, 0.9f);

    rb->SetAngularVelocity(90);
    Checks(5);
    float z = o->transform().eulerAngles().z;
    // 90 degrees a second over five steps, or 0.1 s, is 9 degrees.
    EXPECT_NEAR(z, 9, 0.01f);
    rb->SetConstraints(engine::kFreezeRotation);
    EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);
    Checks(5);
    EXPECT_FLOAT_EQ(o->transform().eulerAngles().z, z);
}

TEST_F(PhysicsTest, ForceActsOverOneStepImpulseAtOnce) {
    Object* o = Box("Ball", {0, 0}, false, Body::Dynamic);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetMass(2);
    rb->AddForce({10, 0});
    // The force is only stored at this point and changes the speed in the next step.
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    Checks(1);
    EXPECT_NEAR(rb->velocity().x, 10.0f / 2 * 0.02f, 1e-5);
    Checks(5);
    // 10 / 2 * 0.02 = 0.1 from the first step, and no more after it: a force is used up by one
    // step and must be added again to keep pushing.
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5);
    rb->AddForce({0, 1}, engine::ForceMode::Impulse);
    // An impulse is divided by the mass at once, 1 / 2 = 0.5, without waiting for a step.
    EXPECT_NEAR(rb->velocity().y, 0.5f, 1e-5);
}

TEST_F(PhysicsTest, DynamicBoxComesToRestOnGroundWithOneSolidBegin) {
    // Runs the same fall onto a static body and onto a bare collider, which must hold the crate
    // equally well.
    for (Body ground : {Body::Static, Body::None}) {
        SCOPED_TRACE(ground == Body::Static ? "static body" : "no body");
        engine::Engine::Reset();
        log.clear();
        Object* floor = Box("Floor", {0, 0}, false, ground, {4, 1});
        Listen(floor);
        Object* box = Box("Crate", {0, 2}, false, Body::Dynamic);
        box->GetComponent<Rigidbody2D>()->SetGravityScale(1);
        ContactLog* l = Listen(box);
        Seconds(2);
        EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f);
        EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().y, 0, 0.05f);
        // ContactLog writes only the beginnings of solid contacts, so a crate that bounced off and
        // landed again would show up as a second pair.
        EXPECT_EQ(log, (Log{"Floor:Collide(Crate)", "Crate:Collide(Floor)"}));
        ASSERT_EQ(l->collisions.size(), 1u);
        const Collision2D& hit = l->collisions[0];
        EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider2D>());
        EXPECT_EQ(hit.otherCollider, box->GetComponent<BoxCollider2D>());
        EXPECT_EQ(hit.gameObject, floor);
        // In the pass without a body there is no Rigidbody2D on the floor, and the collision has
        // to say the same.
        EXPECT_EQ(hit.rigidbody, floor->GetComponent<Rigidbody2D>());
        // The crate falls one unit and lands at about 4.4, the root of 2 * 9.81. The sign is
        // positive because this is the floor's velocity minus the crate's.
        EXPECT_GT(hit.relativeVelocity.y, 3);  // the floor seen from a falling crate
        ASSERT_FALSE(hit.contacts.empty());
        // For the crate the normal points up, away from the floor, and the contact lies at the
        // floor's top, y = 0.5.
        EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4);
        EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    }
}

TEST_F(PhysicsTest, KinematicBodyMovesToMovePositionAndCarriesItsChildCollider) {
    Object* o = Object::Create("Mover");
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    Box("Hand", {0, 0}, true, Body::None, {1, 1}, o);
    Listen(o);
    Listen(Box("Goal", {3, 0}, true));
    rb->MovePosition({3, 0});
    // The whole distance of 3 is covered in this single step, and the contact check of the same
    // frame already sees the child collider at its new place.
    Checks(1);
    EXPECT_NEAR(o->transform().position().x, 3, 1e-4);
    // The move leaves no speed behind, so the body stops at its target.
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    EXPECT_EQ(log, (Log{"Mover:Enter(Goal)", "Goal:Enter(Hand)"}));
}

// ---------------------------------------------------------------- queries

TEST_F(PhysicsTest, OutlinesFollowRotationScaleAndLayoutRectangles) {
    Object* turned = Box("Turned", {0, 0}, true);
    turned->transform().SetEulerAngles({0, 0, 45});
    // Turned by 45 degrees, the square reaches 0.707 along x but only 0.5 along the diagonal. The
    // first point is therefore inside and the second, 0.64 from the centre, outside; unturned it
    // would be the other way round.
    EXPECT_TRUE(turned->GetComponent<Collider2D>()->OverlapPoint({0.65f, 0}));
    EXPECT_FALSE(turned->GetComponent<Collider2D>()->OverlapPoint({0.45f, 0.45f}));

    Object* round = Object::Create("Round");
    round->transform().SetPosition({10, 0});
    round->transform().SetLocalScale({2, 1, 1});
    auto* circle = round->AddComponent<CircleCollider2D>();
    // With the scale of 2 the edge lies 1 unit from the centre at x = 10, between the two points
    // tested.
    EXPECT_TRUE(circle->OverlapPoint({10.95f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({11.05f, 0}));

    // A UI element sized in canvas pixels under a canvas root of scale 0.01.
    Object* canvas = Object::CreateUI("Canvas", nullptr, {720, 1280});
    canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    Object* button = Object::CreateUI("Button", canvas, {200, 100});
    button->transform().SetPivot({0, 0});
    button->transform().SetAnchoredPosition({0, 0});
    auto* box = button->AddComponent<BoxCollider2D>();
    box->autoFitRect = true;
    // The pivot in the lower left corner sits at the canvas centre, so the box begins at 0. 200 x
    // 100 pixels at scale 0.01 make 2 x 1 units.
    engine::Rect r = box->bounds();
    EXPECT_NEAR(r.x, 0, 1e-4);
    EXPECT_NEAR(r.y, 0, 1e-4);
    EXPECT_NEAR(r.width, 2, 1e-4);
    EXPECT_NEAR(r.height, 1, 1e-4);
    button->transform().SetSizeDelta({100, 100});
    // The fit follows the rectangle by itself: 100 pixels give 1 unit with no further call.
    EXPECT_NEAR(box->bounds().width, 1, 1e-4);

    auto* fitted = Object::CreateUI("Fitted", canvas, {50, 50})->AddComponent<BoxCollider2D>();
    fitted->FitToRect();
    // FitToRect writes the size in the element's own units, so it stays 50 and does not include
    // the canvas scale.
    EXPECT_EQ(fitted->size, (Vec2{50, 50}));
    box->SetEnabled(false);
    // The point lies within the box's 1 x 1 area, so only the disabling can make the answer false.
    EXPECT_FALSE(box->OverlapPoint({0.5f, 0.5f}));
}

TEST_F(PhysicsTest, PolygonOutlinesAreSplitIntoConvexPieces) {
    Object* l = Object::Create("L");
    auto* ell = l->AddComponent<PolygonCollider2D>();
    ell->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(ell->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(ell->OverlapPoint({1.5f, 0.5f}));
    // This point is in the notch of the L: inside its bounding box but outside the outline.
    EXPECT_FALSE(ell->OverlapPoint({1.5f, 1.5f}));

    Object* round = Object::Create("Round");
    auto* many = round->AddComponent<PolygonCollider2D>();
    for (int i = 0; i < 12; ++i) {
        float a = engine::kPi * 2 * i / 12;
        // Twelve points on a circle of radius 1 around (10, 0). Points 0 and 6 lie on the x axis
        // at 11 and 9, which gives the width of 2 checked below.
        many->points.push_back({10 + std::cos(a), std::sin(a)});
    }
    EXPECT_TRUE(many->OverlapPoint({10, 0}));
    EXPECT_TRUE(many->OverlapPoint({10.9f, 0}));
    EXPECT_FALSE(many->OverlapPoint({11.1f, 0}));
    EXPECT_NEAR(many->bounds().width, 2, 1e-4);
}

TEST_F(PhysicsTest, PressGoesToSortingOrderThenNearerZThenLaterInHierarchy) {
    Object* first = Box("First", {0, 0}, false);
    Object* child = Box("Child", {0, 0}, false, Body::None, {1, 1}, first);
    Object* last = Box("Last", {0, 0}, true);
    Box("Elsewhere", {5, 0}, false);
    // Both solid colliders and the trigger at this point are counted; the box at x = 5 is not.
    EXPECT_EQ(physics().OverlapPointAll({0, 0}).size(), 3u);
    // OverlapPoint does not look for the one on top: it gives First here, while TopmostAt gives
    // Last for the same point.
    EXPECT_EQ(physics().OverlapPoint({0, 0})->gameObject(), first);
    EXPECT_EQ(physics().TopmostAt({0, 0})->gameObject(), last);  // later root
    last->SetActive(false);
    EXPECT_EQ(physics().TopmostAt({0, 0})->gameObject(), child);  // child after its parent
    first->transform().SetPosition({0, 0, -1});
    // The child's world z is -1 + 2 = 1, behind its parent at -1. The smaller z wins, before
    // hierarchy order is looked at.
    child->transform().SetLocalPosition({0, 0, 2});
    EXPECT_EQ(physics().TopmostAt({0, 0})->gameObject(), first);  // nearer the camera
    // The child is still the farther one in z, so its win shows that sorting order is compared
    // first.
    child->AddComponent<Drawn>()->order = 3;
    EXPECT_EQ(physics().TopmostAt({0, 0})->gameObject(), child);  // drawn on top
    // The boxes end at y = 0.5, so nothing is hit and the result is null.
    EXPECT_EQ(physics().TopmostAt({0, 2}), nullptr);
}

}  // namespace
