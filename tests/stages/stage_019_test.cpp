/*
 * Checks the two answers of stage 19 by tapping them: one shows the tail and leads to the pass
 * dialog, the other shows the cross for a moment and leaves the stage open. Neither answer blocks
 * a further tap, so sounds and wrong tries add up tap by tap.
 */
#include "stages_018_020_fixture.h"

using Stage19Play = Stage18To20Play;

TEST_F(Stage19Play, TheTailHangsDownSoDownPasses) {
    Enter(19);
    EXPECT_FALSE(game->IsActive("weiba"));
    ASSERT_TRUE(game->driver().Tap("chaoxia"));
    EXPECT_TRUE(game->IsActive("weiba"));
    EXPECT_TRUE(game->IsActive("yes"));
    // No latch: a second tap pops the tick again and asks for the pass once more.
    ASSERT_TRUE(game->driver().Tap("chaoxia"));
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage19Play, TheWrongAnswerCountsAtOnceInTheChallengeAndCanBeTriedAgain) {
    struct Case {
        Mode mode;
        int perTry;
    };
    // With perTry 1 the challenge reads 1 after the first wrong tap and 2 after the second; the
    // puzzle mode stays at 0.
    for (const Case& c : {Case{Mode::Puzzle, 0}, Case{Mode::Challenge, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Enter(19, c.mode);
        ASSERT_TRUE(game->driver().Tap("chaonan"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), c.perTry) << "counted as the cross shows";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        ASSERT_TRUE(game->driver().Tap("chaonan"));
        EXPECT_EQ(Rongtime(), 2 * c.perTry);
        EXPECT_EQ(game->SoundsStarted("fail"), 2);
        EXPECT_FALSE(game->IsActive("weiba"));
        game->Seconds(1);
        EXPECT_FALSE(PassDialogOpen());
    }
}
