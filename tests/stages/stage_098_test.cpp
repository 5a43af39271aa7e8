#include <algorithm>
#include <string>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

// World x of the runner's middle: it starts at -2.8; the near bank ends at -0.7, the far one
// begins at 0.7, and a jump carries it about 1.5 units on.
constexpr float kInTime = -0.75f;
constexpr float kTooEarly = -2.0f;

class Stage98Play : public StagePlay {
protected:
    float RunnerX() { return game->WorldPosition("runner").x; }
    float RunnerY() { return game->WorldPosition("runner").y; }

    // Settled on the ground after the stage starts.
    void EnterSettled(core::PatternNumber mode = core::PatternNumber::Puzzle) {
        Enter(98, mode);
        game->Seconds(0.5);
    }
    void JumpAt(float x) {
        ASSERT_TRUE(game->StepUntil([&] { return RunnerX() >= x; }, 5)) << x;
        ASSERT_TRUE(game->driver().Tap("jump"));
    }
    // Steps until the runner is back on `ground` after a jump: how high above it the runner
    // got, and the seconds since frame `since`.
    struct Flight {
        float top = 0;
        double seconds = 0;
    };
    Flight Watch(float ground, long since) {
        Flight f;
        game->StepUntil(
            [&] {
                f.top = std::max(f.top, RunnerY() - ground);
                return f.top > 0.5f && RunnerY() < ground + 0.01f;
            },
            3);
        f.seconds = static_cast<double>(game->driver().framesStepped() - since) / 60;
        return f;
    }
};

}  // namespace

TEST_F(Stage98Play, AJumpInTimeLandsOnTheFarBankAndPasses) {
    EnterSettled();
    EXPECT_FALSE(game->IsActive("rong")) << "settling on the ground is not judged";
    ASSERT_TRUE(game->driver().Tap("start"));
    EXPECT_FALSE(game->IsActive("start"));
    game->Seconds(0.5);
    EXPECT_NEAR(RunnerX(), -2.8f + 0.6f, 0.05f) << "1.2 units a second";
    JumpAt(kInTime);
    game->Seconds(1.5);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// A force of 300 on a mass of 1: a jump a player sees, a body's height and more than a second
// long. Pressed twice before landing it pushes once; it works before the start too, and lands
// on the near bank, which fails.
TEST_F(Stage98Play, AJumpIsHighAndLongEnoughToSeeAndTimeAndPushesOnce) {
    EnterSettled(core::PatternNumber::Challenge);
    const float ground = RunnerY();
    const long since = game->driver().framesStepped();
    ASSERT_TRUE(game->driver().Tap("jump"));
    ASSERT_TRUE(game->driver().Tap("jump"));
    const Flight f = Watch(ground, since);
    EXPECT_GT(f.top, 1.5f);
    EXPECT_LT(f.top, 2.2f);
    EXPECT_GT(f.seconds, 1.0);
    EXPECT_LT(f.seconds, 1.4);
    game->Frames(2);
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

// Any landing but on "2" is a wrong try, counted once in the challenge: the runner goes back
// to its start with the start button shown, settles there unjudged, and can try again.
TEST_F(Stage98Play, AnyOtherLandingIsAWrongTryThatPutsTheRunnerBack) {
    struct Case {
        const char* name;
        float jumpAt;  // 0: no jump, the runner walks into the gap
    };
    for (const Case& c : {Case{"no jump", 0}, Case{"a jump too early", kTooEarly}}) {
        SCOPED_TRACE(c.name);
        EnterSettled(core::PatternNumber::Challenge);
        const engine::Vec3 start = game->WorldPosition("runner");
        ASSERT_TRUE(game->driver().Tap("start"));
        if (c.jumpAt != 0) JumpAt(c.jumpAt);
        ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("rong"); }, 6));
        const float stoppedAt = RunnerX();
        game->Seconds(0.3);
        EXPECT_LT(RunnerX(), stoppedAt + 0.01f) << "a collision stops the runner";
        game->Seconds(0.55);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("start"));
        EXPECT_EQ(ChallengeMain::Rongtime, 1);
        EXPECT_NEAR(RunnerX(), start.x, 0.01f);
        game->Seconds(1);
        EXPECT_EQ(game->SoundsStarted("fail"), 1) << "one verdict per try, none for settling";
        ASSERT_TRUE(game->driver().Tap("start"));
        JumpAt(kInTime);
        EXPECT_TRUE(UntilPassDialog(3));
        EXPECT_EQ(ChallengeMain::Rongtime, 1);
    }
}
