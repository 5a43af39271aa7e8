/*
 * Checks that stage 13 passes on answer 12 and hides the question mark, and that a wrong answer
 * shows a passing cross and counts as a try only in Challenge mode.
 */
#include "shell/modes/challenge_main.h"
#include "stages_011_016_fixture.h"

using shell::ChallengeMain;

namespace {

class Stage13Play : public Stage11To16Play {};

}  // namespace

TEST_F(Stage13Play, TwelveMonthsPassAndHideTheQuestionMark) {
    Enter(13);
    ASSERT_TRUE(game->IsActive("txt"));
    ASSERT_TRUE(game->driver().Tap("Answer12"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("txt"));
    EXPECT_TRUE(UntilPass(1.2));
}

TEST_F(Stage13Play, AWrongAnswerCountsAtTheTapAndItsCrossGoesAway) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(13, mode);
        ASSERT_TRUE(game->driver().Tap("Answer1"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, mode == Mode::Challenge ? 1 : 0) << "before the delay";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        // Read again after the delay, to show that hiding the cross does not count the same try
        // twice.
        EXPECT_EQ(ChallengeMain::Rongtime, mode == Mode::Challenge ? 1 : 0);
        EXPECT_TRUE(game->IsActive("txt"));
        EXPECT_FALSE(PassShown());
    }
}
