/*
 * Plays stage 69, a riddle answered by tapping one of four things. The water passes and shows the
 * dirty water; the other three show the cross for under a second and leave the stage open for
 * another try.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage69Play : public StagePlay {};

}  // namespace

TEST_F(Stage69Play, WaterGetsDirtierTheMoreItWashesSoWaterPasses) {
    Enter(69);
    EXPECT_FALSE(game->IsActive("zangshui"));
    ASSERT_TRUE(game->driver().Tap("shui"));
    EXPECT_TRUE(game->IsActive("zangshui"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage69Play, AWrongAnswerCountsAtOnceInTheChallengeAndCanBeTriedAgain) {
    Enter(69, core::PatternNumber::Challenge);
    int tries = 0;
    for (const char* answer : {"yifu", "wankuai", "shoupa"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(game->driver().Tap(answer));
        EXPECT_TRUE(game->IsActive("rong"));
        // No time is stepped between the tap and this check, so a count made only when the cross
        // goes would fail here.
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries) << "counted as the cross shows";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
    }
    EXPECT_EQ(ChallengeMain::Rongtime, 3);
    EXPECT_FALSE(game->IsActive("zangshui"));
    ASSERT_TRUE(game->driver().Tap("shui"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
