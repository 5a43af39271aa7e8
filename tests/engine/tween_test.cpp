/*
 * Checks how tweens change positions, scales, rotations, colours and plain floats over time, and
 * how they end. A test starts tweens on the fixture's box or on objects of its own, lets a known
 * number of frames pass and compares the value with one worked out by hand; a frame is a sixtieth
 * of a second. Completion callbacks share one counter, so a count of 0 or 1 also proves that
 * nothing fired late or twice. The last tests check the ease curves directly, without any tween.
 */
#include <cmath>
#include <tuple>

#include "engine/graphic.h"
#include "engine/tween.h"
#include "engine_fixture.h"

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::RotateMode;
using engine::Vec3;
namespace tween = engine::tween;

namespace {
// A coloured element, as a UI image or a sprite renderer would be.
class Tint : public engine::Component, public engine::ColorTarget {
public:
    // Starts opaque, so a linear fade to 0 shows an alpha of 0.5 at half time.
    Color value = Color::White();
    Color color() const override { return value; }
    void SetColor(Color c) override { value = c; }
};
}  // namespace

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = Object::Create("box");
    }
    float X() const { return obj->transform().position().x; }
    Object* obj = nullptr;
    int completed = 0;
    // The callback holds a pointer to the fixture and adds to the one shared counter. Several
    // tweens may use it at once, in which case the count is their sum.
    std::function<void()> countCompletion() {
        return [this] { ++completed; };
    }
};

TEST_F(TweenTest, DefaultEaseMoveIsOutQuadAndLandsOnItsEnd) {
    auto h = tween::Move(obj, {10, 4, 0}, 1).OnComplete(countCompletion());
    // Half a second of a one-second tween.
    Frames(30);
    EXPECT_NEAR(X(), 7.5f, 1e-3);  // OutQuad(0.5) = 0.75
    EXPECT_TRUE(h.IsActive());
    Frames(30);
    // Compared exactly: the last frame has to write the end value itself, not a sum of small steps
    // that comes near it.
    EXPECT_EQ(obj->transform().position(), Vec3(10, 4, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    Frames(5);
    EXPECT_EQ(completed, 1);
}

// After 0.25 s the tween is still waiting, so the box can be moved to 4. At 1 s in all, half of
// the play is done: halfway from 4 to 10 is 7. A start read at creation would give 5.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    tween::MoveX(obj, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    EXPECT_EQ(X(), 0);
    obj->transform().SetPosition({4, 0, 0});  // something else moved it meanwhile
    Seconds(0.75);                            // delay over, then half the play
    EXPECT_NEAR(X(), 7, 1e-3);
}

// With time stopped no frame could carry these tweens forward, so they have to finish before the
// first one. The completion callback is chained on only after Scale has returned, and it must
// still run, exactly once.
TEST_F(TweenTest, ZeroLengthTweensFinishAtCreationEvenWhenTimeIsStopped) {
    eng().time().timeScale = 0;
    float received = -1;
    bool called = false;
    auto h = tween::Scale(obj, 2, 0).OnComplete(countCompletion());
    tween::Float(0, 5, 0, [&](float v) { received = v; });
    tween::DelayedCall(0, [&] { called = true; });
    EXPECT_EQ(obj->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(received, 5);
    EXPECT_TRUE(called);
    EXPECT_FALSE(h.IsActive());
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileScaledOneStandsStill) {
    Object* other = Object::Create("other");
    eng().time().timeScale = 0;
    // SetUpdate(true) makes the tween follow unscaled time. In the first 30 frames it gets halfway
    // while the other stays at 0; in the next 30 it ends and the other gets halfway.
    tween::MoveX(obj, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    tween::MoveX(other, 10, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(other->transform().position().x, 0);
    eng().time().timeScale = 1;
    Frames(30);
    EXPECT_EQ(X(), 10);
    EXPECT_NEAR(other->transform().position().x, 5, 1e-3);
}

TEST_F(TweenTest, LoopTypes) {
    // Two linear plays of 0 → 10 in 1 s each.
    struct Case {
        LoopType type;
        // The x a quarter of the way into the second play. Restart begins again at 0 and gives
        // 2.5, Yoyo runs back from 10 and gives 7.5, Incremental goes on from 10 and gives 12.5.
        float at1_25;
        float end;
    };
    for (Case c : {Case{LoopType::Restart, 2.5f, 10}, Case{LoopType::Yoyo, 7.5f, 0},
                   Case{LoopType::Incremental, 12.5f, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        obj->transform().SetPosition({0, 0, 0});
        int steps = 0;
        completed = 0;
        tween::MoveX(obj, 10, 1)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete(countCompletion());
        Seconds(1.25);
        EXPECT_NEAR(X(), c.at1_25, 1e-3);
        EXPECT_EQ(steps, 1);
        // Now 2.25 s in, past both plays. The last play reports its step as well as the
        // completion.
        Seconds(1);
        EXPECT_NEAR(X(), c.end, 1e-4);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completed, 1);
    }
}

// Odd plays go from 0 to 10 and even ones back. Completing an endless tween cannot jump to a last
// play, so it ends the current one, here the sixth, at 0.
TEST_F(TweenTest, EndlessYoyoKeepsGoingAndCompletesThePlayItIsIn) {
    auto h = tween::MoveX(obj, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(5.5);  // the sixth play goes back
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_TRUE(h.IsActive());
    h.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(h.IsActive());
}

// Runs once with a plain kill, which leaves the values halfway and calls nothing back, and once
// with completion, which jumps to the end values and calls both callbacks. The fade belongs to the
// Tint component, yet a kill by object finds it, hence the count of 2.
TEST_F(TweenTest, KillByTargetStopsItsTweensAndThoseOfItsColourTargets) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        obj->transform().SetPosition({0, 0, 0});
        auto* tint = obj->AddComponent<Tint>();
        completed = 0;
        auto move = tween::MoveX(obj, 10, 1).SetEase(Ease::Linear).OnComplete(countCompletion());
        tween::Fade(obj, 0, 1).SetEase(Ease::Linear).OnComplete(countCompletion());
        Seconds(0.5);
        EXPECT_EQ(tween::Kill(obj, complete), 2);
        EXPECT_FALSE(move.IsActive());
        EXPECT_NEAR(X(), complete ? 10 : 5, 1e-3);
        EXPECT_NEAR(tint->value.a, complete ? 0 : 0.5f, 1e-3);
        EXPECT_EQ(completed, complete ? 2 : 0);
        Seconds(1);
        EXPECT_NEAR(X(), complete ? 10 : 5, 1e-3);
        EXPECT_EQ(completed, complete ? 2 : 0);
        // The handle of an ended tween is still safe to use.
        move.SetEase(Ease::InQuad).SetLoops(3).OnComplete(countCompletion()).Kill(true);
        EXPECT_EQ(completed, complete ? 2 : 0);
        // The removal takes effect at the end of a frame. Without it the second round would fade
        // an object that has two Tints.
        engine::Destroy(tint);
        Frames(1);
    }
}

TEST_F(TweenTest, KillOneTweenByHandleOrIdLeavesTheOthers) {
    auto x = tween::MoveX(obj, 10, 1);
    auto y = tween::MoveY(obj, 10, 1).SetId("rise");
    auto s = tween::Scale(obj, 3, 1);
    Seconds(0.5);
    x.Kill();
    EXPECT_EQ(eng().tweens().KillById("rise"), 1);
    EXPECT_FALSE(x.IsActive());
    EXPECT_FALSE(y.IsActive());
    EXPECT_TRUE(s.IsActive());
    // 1.1 s in all, enough for the scale to end; x stays where the kill left it.
    Seconds(0.6);
    EXPECT_EQ(obj->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_LT(X(), 10);
}

// The tweens end at different times, so one that wrote the whole vector would undo its neighbour's
// axis.
TEST_F(TweenTest, TweensOnOneTargetEachWriteOnlyTheirOwnProperty) {
    Object* panel = Object::CreateUI("panel", nullptr);
    tween::MoveX(obj, 5, 1);
    tween::MoveY(obj, 8, 2);
    tween::ScaleY(obj, 3, 0.5f);
    tween::AnchorPosX(panel, 120, 1);
    tween::AnchorPosY(panel, -40, 0.5f);
    Seconds(2);
    EXPECT_EQ(obj->transform().position(), Vec3(5, 8, 0));
    EXPECT_EQ(obj->transform().localScale(), Vec3(1, 3, 1));
    EXPECT_EQ(panel->transform().anchoredPosition(), engine::Vec2(120, -40));
}

// Five tweens lose what they depend on in different ways: a destroyed parent, a destroyed
// component, a destroyed owner (twice) and an unloaded scene. All must end without calling back.
TEST_F(TweenTest, DestroyedTargetOrRemovedSceneEndsTweensSilently) {
    eng().scenes().Register("Level", [](engine::Scene&) { Object::Create("inLevel"); });
    eng().scenes().LoadScene("Level", engine::LoadMode::Additive);
    Frames(2);
    Object* inLevel = engine::Find("inLevel");
    ASSERT_NE(inLevel, nullptr);
    Object* child = Object::Create("child", obj);
    Object* owner = Object::Create("owner");
    auto* tint = Object::Create("tinted")->AddComponent<Tint>();

    auto onChild = tween::Move(child, {5, 5, 0}, 1).OnComplete(countCompletion());
    tween::Fade(tint, 0, 1).OnComplete(countCompletion());
    // A float tween has no target object, so the owner is what ties it to an object's life.
    tween::Float(0, 1, 1, [](float) {}).SetOwner(owner).OnComplete(countCompletion());
    tween::DelayedCall(1, countCompletion(), owner);
    tween::Scale(inLevel, 2, 1).OnComplete(countCompletion());
    Seconds(0.5);
    engine::Destroy(obj);  // the child goes with it
    engine::Destroy(tint);
    engine::Destroy(owner);
    eng().scenes().UnloadScene("Level");
    EXPECT_FALSE(onChild.IsActive());  // ends before the removal is carried out
    // Long enough for the tweens to have completed, had they gone on.
    Seconds(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(eng().tweens().activeCount(), 0);
    onChild.Complete();
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, DelayedCallRunsAfterItsTimeInScaledTime) {
    tween::DelayedCall(0.5f, countCompletion());
    Seconds(0.45);
    EXPECT_EQ(completed, 0);
    eng().time().timeScale = 0;
    // A second at time scale 0 adds nothing to the 0.45 s already waited; the 0.1 s after it
    // passes the 0.5 s mark.
    Seconds(1);
    EXPECT_EQ(completed, 0);
    eng().time().timeScale = 1;
    Seconds(0.1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensOnTheSameTarget) {
    auto spin = tween::LocalRotate(obj, {0, 0, 90}, 2);
    tween::MoveX(obj, 10, 0.5f).OnComplete([&] {
        tween::Kill(obj);  // the rotation stops here
        // Makes the number of running tweens grow a lot while the update that made this callback
        // is still under way.
        for (int i = 0; i < 50; ++i) tween::Scale(obj, 2, 1);
        tween::MoveX(obj, 0, 0.5f).OnComplete(countCompletion());
    });
    Seconds(0.5);
    // Still exactly 10: the move back, started in this same frame, has not written anything yet.
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(spin.IsActive());
    float angle = obj->transform().localEulerAngles().z;
    Seconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(obj->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(obj->transform().localEulerAngles().z, angle);
}

TEST_F(TweenTest, FloatHandsEveryValueToItsReceiverAndSnaps) {
    std::vector<float> seen;
    tween::Float(0, 10, 0.5f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .SetSnapping(true);
    Seconds(1);
    // One value for each of the 30 frames in half a second; the start value is not handed over at
    // creation.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 10);
    for (float v : seen) EXPECT_EQ(v, std::round(v));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, MissingTargetsAreLoggedAndGiveAnInertHandle) {
    engine::log::Capture capture;
    // Made with Create, not CreateUI, and given no coloured component, so it can be neither faded
    // nor anchored. With the two null targets that makes four warnings.
    Object* plain = Object::Create("plain");
    auto handles = {tween::Move(nullptr, {1, 1, 0}, 1), tween::Fade(plain, 0, 1),
                    tween::AnchorPos(plain, {1, 1}, 1),
                    tween::Color(static_cast<engine::ColorTarget*>(nullptr), Color::Black(), 1)};
    for (auto h : handles) {
        EXPECT_FALSE(h.SetEase(Ease::InQuad).OnComplete(countCompletion()).IsActive());
        h.Complete();
    }
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 4);
    EXPECT_EQ(completed, 0);
    Frames(2);
}

// Total turn about z, summed frame by frame so that wrapping at 360 does not hide it.
class RotationTest : public TweenTest {
protected:
    // Needs a tween that ends by itself while frames run, or the loop does not return. The flag
    // may be null and is only ever set to true, so the caller clears it first.
    float TurnWhile(engine::TweenHandle h, bool* passedNearZero) {
        float total = 0;
        float last = obj->transform().localEulerAngles().z;
        while (h.IsActive()) {
            Frames(1);
            float now = obj->transform().localEulerAngles().z;
            // Takes the short way between two readings: from 350 to 10 the difference of -340
            // becomes 20. This holds as long as one frame turns less than 180 degrees; 720 degrees
            // in 60 frames are 12 each.
            float d = std::remainder(now - last, 360.0f);
            total += d;
            last = now;
            // Measures the distance to 0 from either side. The turns tested move a third of a
            // degree per frame, so they cannot jump over this window.
            if (passedNearZero && std::min(now, 360 - now) < 1) *passedNearZero = true;
        }
        return total;
    }
};

TEST_F(RotationTest, ShortestWayGoesThroughZero) {
    struct Case {
        float from, to, turn;
    };
    for (Case c : {Case{350, 10, 20}, Case{10, 350, -20}}) {
        SCOPED_TRACE(c.from);
        obj->transform().SetLocalEulerAngles({0, 0, c.from});
        bool throughZero = false;
        auto h = tween::LocalRotate(obj, {0, 0, c.to}, 1).SetEase(Ease::Linear);
        EXPECT_NEAR(TurnWhile(h, &throughZero), c.turn, 0.01);
        EXPECT_TRUE(throughZero);
        EXPECT_NEAR(obj->transform().localEulerAngles().z, c.to, 1e-3);
    }
}

// The first tween makes two full turns and ends facing 0 again. The second uses the default mode,
// for which -90 is a quarter turn back rather than 270 forward.
TEST_F(RotationTest, Beyond360TurnsTheWholeDifference) {
    auto h = tween::Rotate(obj, {0, 0, 720}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    EXPECT_NEAR(TurnWhile(h, nullptr), 720, 0.01);
    auto back = tween::Rotate(obj, {0, 0, -90}, 1).SetEase(Ease::Linear);
    EXPECT_NEAR(TurnWhile(back, nullptr), -90, 0.01);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on InOutElastic being the last value; a curve placed
    // after it would not be checked. Inputs outside 0 to 1 have to be clamped.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(engine::EaseValue(static_cast<Ease>(e), 0), 0);
        EXPECT_EQ(engine::EaseValue(static_cast<Ease>(e), 1), 1);
        EXPECT_EQ(engine::EaseValue(static_cast<Ease>(e), -1), 0);
        EXPECT_EQ(engine::EaseValue(static_cast<Ease>(e), 2), 1);
    }
}

TEST(EaseTest, Midpoints) {
    // In and Out forms mirror each other, so their midpoints add up to 1: InBounce 0.234375 and
    // OutBounce 0.765625. Back and elastic curves overshoot, hence values below 0 and above 1.
    std::tuple<Ease, float> cases[] = {
        {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InSine, 0.29289f},      {Ease::OutSine, 0.70711f},     {Ease::InOutSine, 0.5f},
        {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
        {Ease::OutBounce, 0.765625f},  {Ease::InBounce, 0.234375f},   {Ease::InOutBounce, 0.5f},
        {Ease::OutElastic, 1.015625f}, {Ease::InElastic, -0.015625f}, {Ease::InOutElastic, 0.5f},
    };
    for (auto [ease, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(engine::EaseValue(ease, 0.5f), expected, 1e-4);
    }
    EXPECT_NEAR(engine::EaseValue(Ease::InQuad, 0.25f), 0.0625f, 1e-6);
    // The midpoint lies in the second arc of the bounce; 0.9 reaches the third.
    EXPECT_NEAR(engine::EaseValue(Ease::OutBounce, 0.9f), 0.988125f, 1e-5);
}
