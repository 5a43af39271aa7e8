#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage142Play : public StagePlay {
protected:
    void Knock(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap("b1"));
    }
};

}  // namespace

TEST_F(Stage142Play, FiveKnocksOpenTheDoorAndPass) {
    Enter(142);
    Knock(4);
    EXPECT_FALSE(game->IsActive("yes"));
    Knock(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("b2"));
    EXPECT_FALSE(game->IsActive("b1"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Waking the dog after four knocks loses them: the cross comes half a second later, is never
// counted, and taps meanwhile are ignored; afterwards five fresh knocks are needed.
TEST_F(Stage142Play, WakingTheDogLosesTheKnocksInAnUncountedWrongTry) {
    Enter(142, core::PatternNumber::Challenge);
    Knock(4);
    ASSERT_TRUE(game->driver().Tap("image1"));
    EXPECT_TRUE(game->IsActive("image2"));
    EXPECT_FALSE(game->IsActive("rong"));
    Knock(1);  // ignored while the dog is awake
    game->Seconds(0.55);
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_FALSE(game->IsActive("image2"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    Knock(4);
    EXPECT_FALSE(game->IsActive("yes"));
    Knock(1);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
