/*
 * Plays stage 64 by dragging stones into a bottle, calling a crow with a button and shaking the
 * device. The fixture's helpers make the moves, and the tests read the outcome from the active
 * pictures, the water's sprite name and the challenge's count of wrong tries. Stones and crow may
 * come in either order, but all three stones and the crow must be in place before the shake, or it
 * resets the stage as a wrong try.
 */
#include <string>
#include <vector>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/gestures.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using engine::Vec3;

namespace {

// World units, a margin for float rounding when a stone is checked to be back home.
constexpr float kNear = 1e-3f;
const char* const kStones[] = {"stone", "stone2", "stone3"};

class Stage64Play : public StagePlay {
protected:
    // A stone dragged onto the bottle and let go there; a frame later the water shows it.
    void DropIn(const char* stone) {
        // A failed ASSERT leaves only this helper, so the calling test runs on and may report
        // follow-up failures.
        ASSERT_TRUE(game->driver().Drag(stone, "bottle")) << stone;
        game->Frames(1);
    }
    void DropAll() {
        for (const char* stone : kStones) DropIn(stone);
    }
    // The crow is called and has flown to the bottle's mouth.
    void CallTheCrow() {
        ASSERT_TRUE(game->driver().Tap("button"));
        // The pressed picture lasts a fifth of a second before the crow shows, so a shorter wait
        // could shake too early.
        game->Seconds(0.25);
    }
    // The sprite name tells how many stones are in: "Stage4/Bottle" for none, "Stage4/ya2" for
    // two.
    std::string Water() { return game->SpriteOf("image"); }
    Vec3 Place(const char* stone) { return game->WorldPosition(std::string(stone) + "Place"); }

    // Raw pointer events, for a finger kept down in mid-drag or a second finger. Screen points
    // must go through driver::ToEngine first.
    static engine::Input& In() { return engine::Engine::Get().input(); }
};

}  // namespace

TEST_F(Stage64Play, ThreeStonesTheCrowAndAShakePassInEitherOrder) {
    for (bool crowFirst : {false, true}) {
        SCOPED_TRACE(crowFirst ? "the crow first" : "the stones first");
        Enter(64);
        EXPECT_EQ(Water(), "Stage4/Bottle");
        if (crowFirst) CallTheCrow();
        // Indexed by how many stones are in, not by which: stone2 dropped first also gives ya1.
        const char* const raised[] = {"Stage4/ya1", "Stage4/ya2", "Stage4/ya3"};
        for (int i = 0; i < 3; ++i) {
            DropIn(kStones[i]);
            EXPECT_FALSE(game->IsActive(kStones[i]));
            EXPECT_EQ(Water(), raised[i]);
        }
        if (!crowFirst) CallTheCrow();
        EXPECT_FALSE(game->IsActive("image4"));
        EXPECT_TRUE(game->IsActive("image6"));

        game->driver().Shake();
        EXPECT_FALSE(game->IsActive("image"));
        EXPECT_TRUE(game->IsActive("image1"));
        EXPECT_TRUE(game->IsActive("image3"));
        EXPECT_FALSE(game->IsActive("image2"));
        EXPECT_FALSE(game->IsActive("image6"));
        EXPECT_TRUE(game->IsActive("image7"));
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(game->SoundsStarted("fail"), 0);
    }
}

TEST_F(Stage64Play, TheButtonShowsItsPressedPictureForAFifthOfASecond) {
    Enter(64);
    ASSERT_TRUE(game->driver().Tap("button"));
    EXPECT_FALSE(game->IsActive("image4"));
    EXPECT_TRUE(game->IsActive("image5"));
    EXPECT_FALSE(game->IsActive("image6"));
    game->Seconds(0.25);
    EXPECT_FALSE(game->IsActive("image5"));
    EXPECT_TRUE(game->IsActive("image6"));
}

TEST_F(Stage64Play, AShakeTooEarlyIsAWrongTryThatSetsEverythingBack) {
    struct Case {
        const char* name;
        int stones;
        bool crow;
        const char* verdictPicture;  // image2 (too little water) or image3
    };
    // The water is judged before the crow. With two stones the crow makes no difference and image2
    // shows; only with all three in does the missing crow show image3.
    const Case cases[] = {
        {"nothing done", 0, false, "image2"},
        {"the crow only", 0, true, "image2"},
        {"two stones and the crow", 2, true, "image2"},
        {"three stones without the crow", 3, false, "image3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each entry must start the count at 0 again, since the case before leaves it at 1.
        Enter(64, core::PatternNumber::Challenge);
        for (int i = 0; i < c.stones; ++i) DropIn(kStones[i]);
        if (c.crow) CallTheCrow();
        game->driver().Shake();
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive(c.verdictPicture));
        EXPECT_FALSE(game->IsActive("image"));
        EXPECT_EQ(shell::ChallengeMain::Rongtime, 0) << "counted after the delay";
        game->Seconds(0.85);
        EXPECT_EQ(shell::ChallengeMain::Rongtime, 1);
        EXPECT_FALSE(game->IsActive("rong"));

        // Back to the start, but for the verdict picture, which stays.
        EXPECT_EQ(Water(), "Stage4/Bottle");
        EXPECT_FALSE(game->IsActive("image1"));
        EXPECT_TRUE(game->IsActive(c.verdictPicture));
        EXPECT_TRUE(game->IsActive("image4"));
        for (const char* hidden : {"image5", "image6", "image7"})
            EXPECT_FALSE(game->IsActive(hidden)) << hidden;
        for (const char* stone : kStones) {
            ASSERT_TRUE(game->IsActive(stone)) << stone;
            EXPECT_LT(Vec3::Distance(game->WorldPosition(stone), Place(stone)), kNear) << stone;
        }

        // A shake now is judged afresh, and the whole trick still passes.
        DropAll();
        EXPECT_EQ(Water(), "Stage4/ya3");
        CallTheCrow();
        game->driver().Shake();
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(shell::ChallengeMain::Rongtime, 1);
    }
}

TEST_F(Stage64Play, AStoneLetGoOutsideTheBottleGoesBackToItsPlace) {
    Enter(64);
    game->driver().Drag(game->ScreenPoint("stone2"), ScreenOf({-1.5f, 0, 0}));
    EXPECT_TRUE(game->IsActive("stone2"));
    EXPECT_LT(Vec3::Distance(game->WorldPosition("stone2"), Place("stone2")), kNear);
    EXPECT_EQ(Water(), "Stage4/Bottle");
    // It can be taken again and dropped in.
    DropIn("stone2");
    EXPECT_FALSE(game->IsActive("stone2"));
    EXPECT_EQ(Water(), "Stage4/ya1");
}

TEST_F(Stage64Play, AStoneStillHeldOverTheBottleCountsAsIn) {
    Enter(64);
    DropIn("stone");
    DropIn("stone2");
    CallTheCrow();
    ASSERT_TRUE(game->driver().Press("stone3"));
    In().PointerMove(0, driver::ToEngine(game->ScreenPoint("bottle")));
    // The finger stays down. These frames let the stone follow it to the bottle before the shake
    // is judged.
    game->Frames(6);
    game->driver().Shake();
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage64Play, ARiseOfExactlyTheThresholdIsAShake) {
    struct Case {
        float to;  // from a reading of 0
        bool shaken;
    };
    for (Case c : {Case{1.19f, false}, Case{1.2f, true}}) {
        SCOPED_TRACE(c.to);
        Enter(64);
        // Sets the reading the next one is compared with, so the rise equals `to`: 1.19 stays
        // under the threshold, 1.2 meets it. With no stones in, a detected shake shows up as the
        // wrong-try cross.
        game->driver().Tilt({0, 0, 0});
        game->driver().Tilt({0, c.to, 0});
        EXPECT_EQ(game->IsActive("rong"), c.shaken);
        // A slow turn upside down is no shake either.
        if (!c.shaken) {
            game->driver().Tilt(engine::gestures::kUpright, 1);
            game->driver().Tilt({0, 1, 0}, 1);
            EXPECT_FALSE(game->IsActive("rong"));
        }
    }
}

// With a second finger on another stone, that stone jumps to the first finger over the bottle
// and its contact begins last; letting the first finger go hides the stone it held all the same.
TEST_F(Stage64Play, TheStoneReleasedIsTheOneDroppedInWhicheverContactBeganLast) {
    Enter(64);
    const engine::Vec2 bottle = game->ScreenPoint("bottle");
    const engine::Vec2 second = game->ScreenPoint("stone2");
    ASSERT_TRUE(game->driver().Press("stone"));
    In().PointerMove(0, driver::ToEngine(bottle));
    game->Frames(4);
    // This finger goes down at stone2's own place and never moves, so only the jump can bring
    // stone2 to the bottle.
    In().PointerDown(1, driver::ToEngine(second));
    game->Frames(4);
    EXPECT_LT(Vec3::Distance(game->WorldPosition("stone2"), game->WorldPosition("bottle")), 0.5f);

    game->driver().Release(bottle);
    game->Frames(1);
    EXPECT_FALSE(game->IsActive("stone"));
    EXPECT_TRUE(game->IsActive("stone2")) << "still held by the second finger";

    // The finger lifts far from the bottle, yet the stone is hidden, because what counts is where
    // the stone is and not the finger.
    In().PointerUp(1, driver::ToEngine(second));
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("stone2"));
    DropIn("stone3");
    // Reaching ya3 with the last stone shows that both earlier releases raised the water, and did
    // not merely hide their stones.
    EXPECT_EQ(Water(), "Stage4/ya3");
    CallTheCrow();
    game->driver().Shake();
    EXPECT_TRUE(UntilPassDialog(1.2));
}
