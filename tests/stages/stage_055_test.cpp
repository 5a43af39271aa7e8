#include <string>

#include "engine/object.h"
#include "stages/051-100/stage_055.h"
#include "stages_051_055_fixture.h"

using stages::Stage55;

namespace {

// What the watch shows after `frames` steps.
std::string Shown(int frames) {
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(frames / 60) + ":" + two(frames % 60);
}

class Stage55Play : public Stage51To55Play {
protected:
    std::string Watch() { return game->TextOf("text"); }

    // Starts the watch and stops it once it shows `frames` steps.
    void RunTo(int frames) {
        ASSERT_TRUE(game->driver().Tap("btn"));
        StopAt(frames);
    }
    // The stop's press takes one more step: it is pressed one step before.
    void StopAt(int frames) {
        ASSERT_TRUE(game->StepUntil([&] { return Watch() == Shown(frames - 1); }, 70));
        ASSERT_TRUE(game->driver().Tap("btn"));
        ASSERT_EQ(Watch(), Shown(frames));
    }

    bool BallAtHome(engine::Vec3 home) {
        return engine::Vec3::Distance(game->WorldPosition("ball"), home) < 1e-3f;
    }
};

}  // namespace

// Stopped at the last frame of the window, the ball thrown in passes and the watch keeps its
// time.
TEST_F(Stage55Play, StoppedAtTwoThirtyTheBallInTheBasketPasses) {
    Enter(55);
    EXPECT_EQ(Watch(), "00:00");
    RunTo(150);
    EXPECT_EQ(Watch(), "02:30");
    game->Seconds(0.5);
    EXPECT_EQ(Watch(), "02:30") << "stopped";
    EXPECT_FALSE(game->IsActive("rong"));
    ASSERT_TRUE(DropOn("ball", "basket"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Watch(), "02:30");
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Just after the window and just before it, the stop is a wrong try, counted in the challenge,
// that zeroes the watch; the ball thrown in without a good stop jumps back.
TEST_F(Stage55Play, AStopOutsideTheWindowIsAWrongTryThatZeroesTheWatch) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (int frames : {151, 119}) {
            SCOPED_TRACE(Shown(frames) + (mode == Mode::Challenge ? " challenge" : " puzzle"));
            Enter(55, mode);
            const engine::Vec3 home = game->WorldPosition("ball");
            RunTo(frames);
            EXPECT_TRUE(game->IsActive("rong"));
            ASSERT_TRUE(DropOn("ball", "basket"));
            EXPECT_TRUE(BallAtHome(home));
            game->Seconds(0.85);
            EXPECT_FALSE(game->IsActive("rong"));
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
            EXPECT_EQ(Watch(), "00:00");
            EXPECT_FALSE(game->IsActive("yes"));
        }
    }
}

// Before any start and while the watch runs, the ball reaching the basket judges nothing: it
// jumps back before the start and stays while the watch runs.
TEST_F(Stage55Play, TheBasketBeforeTheStartSendsTheBallBackAndWhileRunningDoesNothing) {
    Enter(55);
    const engine::Vec3 home = game->WorldPosition("ball");
    ASSERT_TRUE(DropOn("ball", "basket"));
    EXPECT_TRUE(BallAtHome(home));

    ASSERT_TRUE(game->driver().Tap("btn"));
    ASSERT_TRUE(DropOn("ball", "basket"));
    EXPECT_FALSE(BallAtHome(home));
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("pass") + game->SoundsStarted("fail"), 0);
}

// A start soon after a bad stop runs on from the stopped time until the wrong try zeroes the
// watch, which then counts on from 00:00.
TEST_F(Stage55Play, ARestartBeforeTheWrongTryRunsOnFromTheStopAndThenFromZero) {
    Enter(55);
    RunTo(160);
    ASSERT_TRUE(game->driver().Tap("btn"));
    EXPECT_EQ(Watch(), Shown(161));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_LT(Watch(), "00:10");
    EXPECT_NE(Watch(), "00:00") << "still running";
    StopAt(130);
    ASSERT_TRUE(DropOn("ball", "basket"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The last time the watch shows is 60:59; the step after it shows 00:00.
TEST_F(Stage55Play, AfterSixtyFiftyNineTheWatchShowsZero) {
    Enter(55);
    auto* watch = game->Find("ball")->GetComponent<Stage55>();
    ASSERT_NE(watch, nullptr);
    watch->num2 = 60;
    watch->num1 = 57;
    ASSERT_TRUE(game->driver().Tap("btn"));
    ASSERT_TRUE(game->StepUntil([&] { return Watch() == "60:59"; }, 1));
    game->Frames(1);
    EXPECT_EQ(Watch(), "00:00");
    game->Frames(1);
    EXPECT_EQ(Watch(), "00:01");
}
