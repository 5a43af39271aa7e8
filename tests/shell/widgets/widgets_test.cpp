/*
 * These tests drive the shell widgets through a running engine: each builds a small scene, steps
 * it a fixed number of frames and reads the result from components and transforms. WidgetTest
 * supplies the camera, the canvas and a helper for image objects, and RepeatButtonTest adds a
 * button whose three events feed counters. The frame counts assume 60 frames a second, so 30
 * frames stand for half a second. Values read without a Frames call in between check what a widget
 * does at once, and values read after one check what it does over time.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_fixture.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/widgets/background.h"
#include "shell/widgets/cloud_ui.h"
#include "shell/widgets/repeat_button.h"
#include "shell/widgets/tween_anchor_pos.h"
#include "shell/widgets/tween_color.h"
#include "shell/widgets/tween_rotation.h"
#include "shell/widgets/tween_scale.h"
#include "shell/widgets/tween_sprite.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

class WidgetTest : public EngineTest {
protected:
    // The base fixture is set up first, because the camera and canvas are created in its engine.
    // The 0.01 scale turns the 720 x 1280 canvas into 7.2 x 12.8 world units.
    void SetUp() override {
        EngineTest::SetUp();
        Object::Create("Main Camera")->AddComponent<engine::Camera>();
        canvas = Object::CreateUI("Canvas", nullptr, {720, 1280});
        canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas->AddComponent<engine::Canvas>();
    }
    // Needs the canvas from SetUp. Each object gets an Image, which the sprite and colour tests
    // later fetch with GetComponent.
    Object* UI(const std::string& name, Vec2 size = {200, 200}) {
        Object* o = Object::CreateUI(name, canvas, size);
        o->AddComponent<engine::Image>();
        return o;
    }
    engine::Input& in() { return eng().input(); }

    Object* canvas = nullptr;
};

// ---------------------------------------------------------------- RepeatButton

class RepeatButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        button = UI("Hold")->AddComponent<shell::RepeatButton>();
        button->onClickDown.AddListener([this] { ++downs; });
        button->onPress.AddListener([this] { ++presses; });
        button->onRelease.AddListener([this] { ++releases; });
    }
    // kOn is the middle of the 720 x 1280 canvas. kOff lies 460 units from it vertically, far
    // beyond the 100 units that half a 200-unit button covers.
    static constexpr Vec2 kOn{360, 640};
    static constexpr Vec2 kOff{360, 1100};

    // Steps one frame after the touch, so that frame already counts towards the hold. Callers that
    // want an exact length subtract it.
    void Press() {
        in().PointerDown(0, kOn);
        Frames(1);
    }
    void Release() {
        in().PointerUp(0, kOn);
        Frames(1);
    }

    // The listeners added in SetUp capture the fixture, so the counters below change while frames
    // run, without a test polling the button.
    shell::RepeatButton* button = nullptr;
    int downs = 0, presses = 0, releases = 0;
};

TEST_F(RepeatButtonTest, HeldEventFiresEveryFrameAfterTheIntervalOrOnceWithInvokeOnce) {
    struct Case {
        const char* what;
        // Includes the frame stepped inside Press: 4 means Press plus 3 more frames.
        int heldFrames;
        bool invokeOnce;
        // An inclusive range, since the frame on which the interval elapses may shift by one. 53
        // to 55 presses in 60 frames leave 5 to 7 frames without one.
        int minPresses, maxPresses;
    } cases[] = {
        {"a tap shorter than the interval", 4, false, 0, 0},
        {"one second at 60 frames a second", 60, false, 53, 55},
        {"one second, invokeOnce", 60, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one button, so the counters start again for each. Every case ends with a
        // release, which leaves no hold running into the next.
        downs = presses = releases = 0;
        button->invokeOnce = c.invokeOnce;
        Press();
        Frames(c.heldFrames - 1);
        Release();
        EXPECT_EQ(downs, 1);
        EXPECT_GE(presses, c.minPresses);
        EXPECT_LE(presses, c.maxPresses);
        EXPECT_EQ(releases, 1);
        // Half a second more with the finger up. For the short tap the limit is 0, so a single
        // late event would fail here.
        Frames(30);
        EXPECT_LE(presses, c.maxPresses) << "nothing fires after the release";
    }
}

TEST_F(RepeatButtonTest, SlidingOffEndsTheHoldForGoodAndTheExitFiresNothing) {
    Press();
    Frames(20);
    int held = presses;
    // Without a hold that has really begun, the equalities below would also pass on a button that
    // never fires.
    ASSERT_GT(held, 0);
    in().PointerMove(0, kOff);
    Frames(20);
    EXPECT_EQ(presses, held);
    EXPECT_EQ(releases, 0);
    // The finger was never lifted, so this is the same touch coming back and not a new press.
    // Starting again takes a new pointer down.
    in().PointerMove(0, kOn);
    Frames(20);
    EXPECT_EQ(presses, held) << "sliding back does not resume the hold";
    Release();
    EXPECT_EQ(downs, 1);
}

TEST_F(RepeatButtonTest, DisablingDuringAOncePressKeepsItSpentUntilTheNextRelease) {
    button->invokeOnce = true;
    Press();
    Frames(20);
    ASSERT_EQ(presses, 1);
    // The object goes inactive while the finger is still down, so the flag set by the single press
    // has no release to clear it.
    button->gameObject()->SetActive(false);
    Release();  // lands on an inactive object: no release handler runs
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->hadInvoke);

    // The flag is still set when this press starts, which uses the press up. The Release after it
    // reaches an active button, so the third press can fire again.
    Press();
    Frames(20);
    EXPECT_EQ(presses, 1) << "the next press fires no held event";
    Release();
    Press();
    Frames(20);
    EXPECT_EQ(presses, 2) << "a release clears it";
    Release();
}

TEST_F(RepeatButtonTest, HoldStandsStillWhileTimeIsFrozen) {
    // Frames still run at time scale 0, but scaled time does not advance. The finger stays down
    // across the change, so the later events come from the same hold.
    eng().time().timeScale = 0;
    Press();
    Frames(30);
    EXPECT_EQ(presses, 0);
    eng().time().timeScale = 1;
    Frames(30);
    EXPECT_GT(presses, 0);
    Release();
}

// ---------------------------------------------------------------- tweens

TEST_F(WidgetTest, TweenSpriteShowsEachFrameForItsShareOfThePassAndFrameZeroWhenDisabled) {
    Object* o = UI("Anim");
    auto* anim = o->AddComponent<shell::TweenSprite>();
    // Keeps the component from starting by itself, so the pass begins at the Play call and the
    // frame counts below line up with it.
    anim->isStartPlay = false;
    engine::Resources& res = eng().resources();
    for (const char* path : {"Anim/0", "Anim/1", "Anim/2", "Anim/3"})
        anim->sprites.push_back(res.LoadSprite(path));
    auto* image = o->GetComponent<engine::Image>();
    // Maps the image's current sprite back to its index in the list, or -1 when it shows none of
    // them.
    auto shown = [&] {
        for (size_t i = 0; i < anim->sprites.size(); ++i)
            if (image->sprite() == anim->sprites[i]) return static_cast<int>(i);
        return -1;
    };

    anim->Play();
    std::vector<int> frames(4, 0);
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        ++frames[shown()];
    }
    // A sixth, a third, a third, a sixth of the second, give or take a frame at each border.
    EXPECT_NEAR(frames[0], 10, 2);
    // The numbers fit a position running from 0 to 3 and rounded to the nearest index: 0 to 0.5 is
    // a sixth of 60 frames, 10, and 0.5 to 1.5 is a third, 20.
    EXPECT_NEAR(frames[1], 20, 2);
    EXPECT_NEAR(frames[2], 20, 2);
    EXPECT_NEAR(frames[3], 10, 2);

    // Sprite 0 fills about the first 10 frames of a pass, so 20 frames into the next one a
    // different sprite must be showing if the animation still runs.
    Frames(20);
    EXPECT_NE(shown(), 0) << "loop -1 goes on";
    anim->SetEnabled(false);
    // Read with no frame in between: disabling itself puts the first sprite back.
    EXPECT_EQ(shown(), 0);
    int now = shown();
    Frames(30);
    EXPECT_EQ(shown(), now) << "stopped";
}

TEST_F(WidgetTest, TweenSpriteWithoutFramesLogsAndDoesNothing) {
    // Has to exist before the component is added, so that a message logged at any point from then
    // on is caught.
    engine::log::Capture capture;
    auto* anim = UI("Anim")->AddComponent<shell::TweenSprite>();
    Frames(2);
    EXPECT_TRUE(capture.Contains("TweenSprite"));
    EXPECT_EQ(anim->gameObject()->GetComponent<engine::Image>()->sprite(), nullptr);
}

TEST_F(WidgetTest, TweenScaleRestartsFromItsBeginValueOnlyWithIsStartPlay) {
    for (bool startPlay : {true, false}) {
        SCOPED_TRACE(startPlay ? "isStartPlay" : "no isStartPlay");
        Object* o = UI(startPlay ? "Auto" : "Manual");
        auto* t = o->AddComponent<shell::TweenScale>();
        t->isStartPlay = startPlay;
        t->beginValue = {1, 1, 1};
        t->endValue = {3, 3, 3};
        t->ease = engine::Ease::Linear;
        t->Play();
        Frames(30);
        float stoppedAt = o->transform().localScale().x;
        // The scale must be well away from 1 here, or the check after showing the object again
        // could not tell a restart from a tween that never moved.
        ASSERT_GT(stoppedAt, 1.5f);
        o->SetActive(false);
        Frames(10);
        EXPECT_FLOAT_EQ(o->transform().localScale().x, stoppedAt) << "disabling stops it there";
        o->SetActive(true);
        if (startPlay) {
            // No frame has run since SetActive, so the begin value is applied as part of enabling.
            // The 90 frames that follow give the tween time to reach 3.
            EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.0f);
            Frames(90);
            EXPECT_FLOAT_EQ(o->transform().localScale().x, 3.0f);
        } else {
            Frames(30);
            EXPECT_FLOAT_EQ(o->transform().localScale().x, stoppedAt);
        }
    }
}

TEST_F(WidgetTest, TweenRotationTurnsBeyond360Degrees) {
    Object* o = UI("Spin");
    auto* t = o->AddComponent<shell::TweenRotation>();
    t->isStartPlay = false;
    // 720 degrees in 2 seconds is 360 a second, or 6 a frame, so 15 frames give 90. Interpolating
    // between orientations would show no turn at all, as 0 and 720 are the same orientation.
    t->endValue = {0, 0, 720};
    t->duration = 2;
    t->ease = engine::Ease::Linear;
    t->Play();
    Frames(15);  // an eighth of the way: 90 degrees
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 2);
    Frames(45);  // half way: 360, a full turn
    // Near a full turn the angle may read 359 or 1. Adding 180 before the remainder gives 179 or
    // 181, so both sides of the wrap compare as close to 180.
    EXPECT_NEAR(std::fmod(o->transform().localEulerAngles().z + 180, 360), 180, 2);
    Frames(15);  // 450
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 2);
}

TEST_F(WidgetTest, TweenAnchorPosReportsEveryLoopAndStopsWhereItIs) {
    Object* o = UI("Slide");
    auto* t = o->AddComponent<shell::TweenAnchorPos>();
    int finished = 0;
    t->isStartPlay = false;
    t->beginValue = {0, 0, 0};
    t->endValue = {100, 50, 0};
    t->duration = 0.5f;
    t->loops = 3;
    t->onFinished = [&] { ++finished; };
    t->Play();
    // Play puts the object at its begin value at once, before a frame runs.
    EXPECT_EQ(o->transform().anchoredPosition(), (Vec2{0, 0}));
    // Three loops of half a second take 90 frames, and 10 more leave room for rounding.
    Frames(100);
    EXPECT_EQ(finished, 3);
    EXPECT_NEAR(o->transform().anchoredPosition().x, 100, 1e-3);

    t->loops = 1;
    t->Play();
    Frames(10);
    // Ten of the pass's 30 frames have run. The 40 frames after the stop would cover the remaining
    // 20, so a tween still alive would move the object and raise the count to 4.
    t->Stop();
    Vec2 at = o->transform().anchoredPosition();
    Frames(40);
    EXPECT_EQ(o->transform().anchoredPosition(), at);
    EXPECT_EQ(finished, 3) << "a stopped tween does not complete";
}

TEST_F(WidgetTest, TweenColorPlaysOnceAlsoWhenItsObjectIsShownAgain) {
    Object* o = UI("Fade");
    auto* t = o->AddComponent<shell::TweenColor>();
    t->beginColor = {1, 0, 0, 1};
    t->endColor = {0, 0, 1, 1};
    t->duration = 0.5f;
    auto* image = o->GetComponent<engine::Image>();
    // Play is not called here: the tween starts by itself. One frame of 30 leaves the colour close
    // to the red it begins with.
    Frames(1);
    EXPECT_GT(image->color().r, 0.9f);
    Frames(40);
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 1, 1}));
    // White is neither end of the tween, so it works as a marker: a replay would have turned it
    // blue within the 40 frames after the object is shown again.
    image->SetColor(engine::Color::White());
    o->SetActive(false);
    Frames(1);
    o->SetActive(true);
    Frames(40);
    EXPECT_EQ(image->color(), engine::Color::White());
}

// ---------------------------------------------------------------- decorations

TEST_F(WidgetTest, CloudsTurnBeforeReachingEitherEnd) {
    auto* clouds = UI("Clouds")->AddComponent<shell::CloudUI>();
    for (int i = 0; i < shell::CloudUI::kClouds; ++i)
        clouds->Cloud.emplace_back(UI("Cloud" + std::to_string(i), {50, 50}));
    Frames(1);
    // Starting values outside any expected position, so the first sample replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (int f = 0; f < 20 * 60; ++f) {
        Frames(1);
        // Skips the first four seconds, because the cloud sets out from its start and would break
        // the lower bound there.
        if (f > 4 * 60) {
            float x = clouds->Cloud[0]->transform().localPosition().x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    EXPECT_GT(lo, 1.0f) << "never back at its start";
    EXPECT_LT(hi, 229.0f) << "never out at 230";
    // A cloud standing still between the ends would satisfy both bounds above, so the span is
    // checked too.
    EXPECT_GT(hi - lo, 50.0f) << "it keeps drifting";
}

TEST_F(WidgetTest, BackgroundRecyclesATileOnlyAboveTwentyAndLeavesNoGap) {
    Object* root = Object::Create("Background");
    for (int i = 0; i < 4; ++i) {
        Object* tile = Object::Create("Tile" + std::to_string(i), root);
        tile->transform().SetPosition({0, 19.5f - i, 0});
    }
    // Added once the four tiles exist, at heights 19.5, 18.5, 17.5 and 16.5, so that it can
    // collect them as its children.
    auto* bg = root->AddComponent<shell::Background>();
    bg->speed = 5;
    Frames(1);
    ASSERT_EQ(bg->children.size(), 4u);
    for (int f = 0; f < 300; ++f) {
        Frames(1);
        std::vector<float> ys;
        // The list is expected in order from top to bottom, so neighbours must differ by one tile
        // height on every frame, including the one on which a tile is moved.
        for (auto& child : bg->children) ys.push_back(child->transform().position().y);
        for (size_t i = 1; i < ys.size(); ++i)
            ASSERT_NEAR(ys[i - 1] - ys[i], 1.0f, 1e-3) << "frame " << f;
        // The top tile may pass 20 by part of a step before it is recycled. The next one then
        // leads from about 19, which gives the lower bound.
        ASSERT_LE(ys.front(), 20.0f + 0.5f);
        ASSERT_GT(ys.front(), 19.0f - 0.5f);
    }
    EXPECT_NE(bg->children.front()->name(), "Tile0") << "the top tile went to the bottom";
}

}  // namespace
