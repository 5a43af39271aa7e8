#include "stages_101_105_fixture.h"

namespace {

using Stage102Play = Stages101To105;

}  // namespace

TEST_F(Stage102Play, TheChancellorsTitlePassesAndAnythingElseIsAWrongTry) {
    PlayTypedAnswer(102, "卧龙先生", {"诸葛亮", "卧龙先生 ", "卧龙"});
}

// No latch: every press judges again, a second tick schedules a second pass and a second
// cross a second counted try.
TEST_F(Stage102Play, EveryPressOfTheConfirmButtonGivesAVerdict) {
    Enter(102, Mode::Challenge);
    ASSERT_TRUE(game->driver().Tap("ok"));
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_EQ(game->SoundsStarted("fail"), 2);
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2);

    Answer("卧龙先生");
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
