#include <algorithm>

#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_100.h"

using shell::ChallengeMain;
using stages::Stage100Button;

namespace {

class Stage100Play : public StagePlay {
protected:
    void EnterAndSettle(core::PatternNumber mode = core::PatternNumber::Puzzle) {
        Enter(100, mode);
        game->Seconds(0.3);  // the man lands on the ground
    }

    // Drags the bridge button down into the cliff; it stops level with the ground.
    void BridgeTheCliff() {
        ASSERT_TRUE(game->driver().Drag("button", "xuanya"));
    }

    engine::Vec3 BridgeLocal() { return game->Find("button")->transform().localPosition(); }
    engine::Vec3 Man() { return game->WorldPosition("man"); }

    // Taps the jump button and returns the highest the man rose over `seconds`.
    float JumpPeak(double seconds = 1.2) {
        const float ground = Man().y;
        EXPECT_TRUE(game->driver().Tap("JumpButton"));
        float peak = ground;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            game->Frames(1);
            peak = std::max(peak, Man().y);
        }
        return peak - ground;
    }
};

}  // namespace

TEST_F(Stage100Play, OverTheDraggedBridgeTheManReachesTheFlagAndPasses) {
    EnterAndSettle();
    BridgeTheCliff();
    EXPECT_NEAR(BridgeLocal().y, Stage100Button::kMinY, 0.01f);
    ASSERT_TRUE(game->StepUntil(
        [&] {
            game->driver().Hold("RightButton", 0.2);
            return game->IsActive("yes");
        },
        8));
    EXPECT_GT(Man().x, 1.2f);  // on the far bank
    EXPECT_TRUE(UntilPassDialog(0.6));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// The push of 200 makes a hop of more than a unit, lasting about a second, and the man walks
// in the air; a second tap before landing does nothing, and the ground gives the jump back.
TEST_F(Stage100Play, AJumpIsSeenOnceUntilTheManLandsOnTheGround) {
    EnterAndSettle();
    const float x = Man().x;
    EXPECT_TRUE(game->driver().Tap("JumpButton"));
    ASSERT_TRUE(game->driver().Hold("RightButton", 0.5));
    EXPECT_GT(Man().x, x + 0.2f);
    EXPECT_GT(Man().y, -1.9f);  // still in the air
    const float inAir = JumpPeak(1.0);
    EXPECT_LT(inAir, 0.5f) << "a second push in the air";
    EXPECT_NEAR(Man().y, -2.09f, 0.05f);  // back on the ground

    const float hop = JumpPeak();
    EXPECT_GT(hop, 1.0f);
    EXPECT_LT(hop, 1.6f);
}

TEST_F(Stage100Play, ALandingOnTheBridgeGivesWalkingBackButNotTheJump) {
    EnterAndSettle();
    BridgeTheCliff();
    ASSERT_TRUE(game->driver().Hold("RightButton", 2.0));  // onto the middle of the bridge
    ASSERT_GT(Man().x, -1.0f);
    EXPECT_GT(JumpPeak(), 1.0f);  // lands on the bridge
    EXPECT_LT(JumpPeak(), 0.05f);
    const float x = Man().x;
    ASSERT_TRUE(game->driver().Hold("RightButton", 0.5));
    EXPECT_GT(Man().x, x + 0.3f);
}

// A fall onto the cliff puts the man and the bridge back before the cross has settled; the
// wrong try is counted 0.8 s later, and the stage is then played again from the start.
TEST_F(Stage100Play, AFallOntoTheCliffPutsBackManAndBridgeAndCounts) {
    EnterAndSettle(core::PatternNumber::Challenge);
    const engine::Vec3 manStart = Man();
    const engine::Vec3 bridgeStart = game->WorldPosition("button");
    ASSERT_TRUE(game->driver().Drag("button", "qizi"));  // up on the far side: no bridge
    ASSERT_TRUE(game->StepUntil(
        [&] {
            game->driver().Hold("RightButton", 0.1);
            return game->IsActive("rong");
        },
        8));
    EXPECT_GT(game->Find("rong")->transform().localScale().x, 1.5f);  // still popping
    EXPECT_NEAR(Man().x, manStart.x, 0.02f);
    EXPECT_NEAR(game->WorldPosition("button").x, bridgeStart.x, 0.01f);
    EXPECT_NEAR(game->WorldPosition("button").y, bridgeStart.y, 0.01f);
    EXPECT_EQ(ChallengeMain::Rongtime, 0);

    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);

    BridgeTheCliff();
    ASSERT_TRUE(game->StepUntil(
        [&] {
            game->driver().Hold("RightButton", 0.2);
            return game->IsActive("yes");
        },
        8));
    EXPECT_TRUE(UntilPassDialog(0.6));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

// Dragged beyond its bounds the bridge stops at them; there is no bound above. The right
// bound lies off the screen, out of a finger's reach, and holds the button too.
TEST_F(Stage100Play, TheBridgeStaysWithinItsBounds) {
    EnterAndSettle();
    const engine::Vec2 bottomLeft{5, 1275}, topRight{715, 520};
    game->driver().Drag(game->ScreenPoint("button"), bottomLeft);
    EXPECT_NEAR(BridgeLocal().x, Stage100Button::kMinX, 0.01f);
    EXPECT_NEAR(BridgeLocal().y, Stage100Button::kMinY, 0.01f);
    game->driver().Drag(game->ScreenPoint("button"), topRight);
    EXPECT_NEAR(BridgeLocal().x, topRight.x - 360, 0.5f);
    EXPECT_NEAR(BridgeLocal().y, 640 - topRight.y, 0.5f);

    game->Find("button")->transform().SetLocalPosition({500, 0, 0});
    game->Frames(1);
    EXPECT_NEAR(BridgeLocal().x, Stage100Button::kMaxX, 0.01f);
}
