#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage147Play : public StagePlay {
protected:
    void DragTo(const char* from, const char* to) {
        game->driver().Drag(game->ScreenPoint(from), game->ScreenPoint(to));
    }
};

}  // namespace

// The heart given to the archer makes the heart arrow; after it strikes, the final button
// passes. The gifts change the boy and decide nothing.
TEST_F(Stage147Play, TheHeartArrowThenTheFinalButtonPasses) {
    Enter(147);
    DragTo("bangbang", "xiaoming1");
    EXPECT_FALSE(game->IsActive("bangbang"));
    EXPECT_TRUE(game->IsActive("xiaoming_1"));
    DragTo("xin", "qiu_0");
    EXPECT_FALSE(game->IsActive("xin"));
    EXPECT_TRUE(game->IsActive("qiu_2"));
    ASSERT_TRUE(game->driver().Tap("qiu_2"));
    game->driver().Tap("Enter");
    EXPECT_FALSE(game->IsActive("yes")) << "the final button is ignored during a shot";
    game->Seconds(1.0);
    EXPECT_TRUE(game->IsActive("nvhai_3"));
    ASSERT_TRUE(game->driver().Tap("Enter"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The plain arrow and the final button too early are wrong tries, never counted; each puts
// everything back, the heart included.
TEST_F(Stage147Play, ThePlainArrowAndAnEarlyFinalButtonAreNeverCounted) {
    Enter(147, core::PatternNumber::Challenge);
    DragTo("xin", "qiu_0");
    ASSERT_TRUE(game->driver().Tap("Enter"));
    EXPECT_TRUE(game->IsActive("nvhai_1"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    game->Seconds(0.1);
    EXPECT_TRUE(game->IsActive("xin"));
    EXPECT_TRUE(game->IsActive("qiu_0"));
    EXPECT_FALSE(game->IsActive("qiu_2"));

    ASSERT_TRUE(game->driver().Tap("qiu_0"));
    game->Seconds(1.0);
    EXPECT_TRUE(game->IsActive("nvhai_2"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_TRUE(game->IsActive("nvhai_0"));
    EXPECT_FALSE(game->IsActive("nvhai_2"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}
