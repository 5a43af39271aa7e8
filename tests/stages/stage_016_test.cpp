/*
 * Plays stage 16: tapping the apple in the tree is a wrong try, and a shake swaps it for one on
 * the ground that can be picked to pass.
 */
#include "shell/modes/challenge_main.h"
#include "stages_011_016_fixture.h"

using shell::ChallengeMain;

namespace {

class Stage16Play : public Stage11To16Play {};

}  // namespace

TEST_F(Stage16Play, TheHighAppleIsAWrongTryAndAShakeBringsItDownToPick) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(16, mode);
        ASSERT_FALSE(game->IsActive("groundApple"));
        ASSERT_TRUE(game->driver().Tap("treeApple"));
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, mode == Mode::Challenge ? 1 : 0);

        game->driver().Shake();
        EXPECT_FALSE(game->IsActive("treeApple"));
        ASSERT_TRUE(game->driver().Tap("groundApple"));
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPass(1.2));
    }
}

TEST_F(Stage16Play, TiltingSlowlyOrHoldingStillNeverShakesTheAppleDown) {
    Enter(16);
    // From the first value on, y moves by 0.5 a step, and the repeated 1 is no move at all, so
    // none of these steps may count as a shake.
    for (float y : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.0f}) game->driver().Tilt({0, y, 0});
    game->Seconds(1);
    EXPECT_TRUE(game->IsActive("treeApple"));
    EXPECT_FALSE(game->IsActive("groundApple"));
}
