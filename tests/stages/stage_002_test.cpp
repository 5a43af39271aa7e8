/*
 * Checks stage 2, a claw machine with a raised claw, shortobj, and a lowered one, hightobj, that
 * swap when the start button is tapped. The tests steer the raised claw with the held buttons,
 * lower it onto dolls, and read positions straight from the stage's root component. Movement is
 * counted in whole units, which is why many positions are compared exactly.
 */
#include "app/driver/object_query.h"
#include "stages/001-050/stage_002.h"
#include "engine/object.h"
#include "first_stages_moves.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using core::PatternNumber;
using shell::ChallengeMain;
using stages::Stage2;

namespace {

class Stage2Play : public StagePlay {
protected:
    float ClawX() { return Root<Stage2>()->shortobj->transform().localPosition().x; }
    float LoweredX() { return Root<Stage2>()->hightobj->transform().localPosition().x; }
    // The raised claw lies within the machine's picture on the screen.
    bool ClawInsideMachine() {
        // Either rectangle may be absent, so both are tested before their edges are compared.
        // Height plays no part.
        auto claw = driver::ScreenRect(*Root<Stage2>()->shortobj);
        auto machine = driver::ScreenRect(*game->Find("machineGlass"));
        return claw && machine && claw->x >= machine->x &&
               claw->x + claw->width <= machine->x + machine->width;
    }
};

}  // namespace

TEST_F(Stage2Play, TheClawLoweredOntoAFoodDollPasses) {
    for (const char* doll : {"Meatwawa", "Carrotwawa", "Icewawa"}) {
        SCOPED_TRACE(doll);
        // The stage is entered afresh for each doll, as the pass before it has ended the last
        // round.
        Enter(2);
        ASSERT_TRUE(first_stages::MoveClawOver(*game, doll));
        ASSERT_TRUE(game->driver().Tap("starbtn"));
        EXPECT_FALSE(game->IsActive("shortobj"));
        EXPECT_TRUE(game->IsActive("hightobj"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("yes"); }, 0.2));
        EXPECT_TRUE(UntilPassDialog());
        EXPECT_EQ(game->SoundsStarted("fail"), 0);
    }
}

TEST_F(Stage2Play, ANonFoodDollCountsAtContactThenRaisesTheClawAgain) {
    Enter(2, PatternNumber::Challenge);
    ASSERT_TRUE(first_stages::MoveClawOver(*game, "Catwawa"));
    ASSERT_TRUE(game->driver().Tap("starbtn"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("rong"); }, 0.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 1) << "counted at the moment of contact";
    EXPECT_EQ(game->SoundsStarted("fail"), 1);

    game->Seconds(0.85);
    // The cross has to be gone before the second attempt, or the wait for it further down would
    // succeed on the old one.
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(game->IsActive("shortobj"));
    EXPECT_FALSE(game->IsActive("hightobj"));
    // Still 1: raising the claw again does not count the same contact twice.
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_FALSE(PassDialogOpen());

    // Lowered again over the same doll, it is judged again.
    ASSERT_TRUE(game->driver().Tap("starbtn"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("rong"); }, 0.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 2);
}

TEST_F(Stage2Play, ClawsMoveAUnitAFrameWhileHeldAndTheLoweredOneKeepsBeside) {
    Enter(2);
    // Half a second is about 30 frames at one unit each, so the claw stays below 31. The button's
    // interval takes some frames off the start, hence the loose lower limit.
    ASSERT_TRUE(game->driver().Hold("RightButton", 0.5));
    const float right = ClawX();
    EXPECT_GT(right, 10);
    EXPECT_LT(right, 31);
    // The lowered claw is one unit ahead in the direction of the last move: plus 1 after going
    // right, minus 1 after going left.
    EXPECT_EQ(LoweredX(), right + 1);
    ASSERT_TRUE(game->driver().Hold("LeftButton", 0.3));
    EXPECT_LT(ClawX(), right);
    EXPECT_EQ(LoweredX(), ClawX() - 1);
    // A tap shorter than the button's interval does not move it.
    const float before = ClawX();
    ASSERT_TRUE(game->driver().Tap("RightButton"));
    EXPECT_EQ(ClawX(), before);
}

TEST_F(Stage2Play, TheClawLeavesTheLeftEdgeAndAlternatesAtTheRightOne) {
    Enter(2);
    ASSERT_TRUE(game->driver().Press("LeftButton"));
    ASSERT_TRUE(game->StepUntil([this] { return ClawX() == Stage2::kLeftEdge; }, 8));
    // The button is still held, so these frames show the edge stopping the claw.
    game->Frames(10);
    EXPECT_EQ(ClawX(), Stage2::kLeftEdge);
    EXPECT_TRUE(ClawInsideMachine()) << "at the left edge";
    game->driver().Release();

    ASSERT_TRUE(game->driver().Hold("RightButton", 0.5));
    EXPECT_GT(ClawX(), Stage2::kLeftEdge) << "the right button takes it off the left edge";

    ASSERT_TRUE(game->driver().Press("RightButton"));
    // Waits for the last unit before the edge and not the edge itself, because the claw does not
    // rest there: while the button is held it moves between the two.
    ASSERT_TRUE(game->StepUntil([this] { return ClawX() >= Stage2::kRightEdge - 1; }, 12));
    // Several single frames are sampled, so that both positions of the alternation are held to the
    // range.
    for (int frame = 0; frame < 6; ++frame) {
        game->Frames(1);
        EXPECT_GE(ClawX(), Stage2::kRightEdge - 1);
        EXPECT_LE(ClawX(), Stage2::kRightEdge);
    }
    EXPECT_TRUE(ClawInsideMachine()) << "at the right edge";
    game->driver().Release();
}
