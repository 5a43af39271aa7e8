/*
 * Presses each of four pictures to show what it hides, then picks an answer with a separate choice
 * button. Indices start at 0, so the right choice, the fourth, is "xuan3". Another choice is a
 * wrong try that the challenge does not count.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage139Play : public StagePlay {};

}  // namespace

TEST_F(Stage139Play, PressingShowsWhatEachHidesAndTheFourthIsTheMother) {
    Enter(139);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_TRUE(game->driver().Tap("konglongs1_" + n));
        EXPECT_TRUE(game->IsActive("konglongs2_" + n));
    }
    EXPECT_FALSE(game->IsActive("no"));  // a press and its release are no wrong try
    ASSERT_TRUE(game->driver().Tap("xuan3"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage139Play, AnotherChoiceIsAWrongTryThatNeverCounts) {
    Enter(139, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("konglongs1_0"));
    ASSERT_TRUE(game->driver().Tap("xuan0"));
    EXPECT_TRUE(game->IsActive("no"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("no"));
    // The wrong try also hides what the press had shown; the right choice still passes without
    // pressing a picture again.
    EXPECT_FALSE(game->IsActive("konglongs2_0"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    ASSERT_TRUE(game->driver().Tap("xuan3"));
    EXPECT_TRUE(game->IsActive("yes"));
}
