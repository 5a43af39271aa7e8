#include <string>

#include "stages/051-100/stage_078.h"
#include "stages_075_079_fixture.h"

namespace {

class Stage78Play : public Stage75To79Play {
protected:
    std::string Display() { return game->TextOf("daojishi"); }
    // Steps until the display reads `text`; false after `maxSeconds`.
    bool UntilDisplay(const std::string& text, double maxSeconds = 1.2) {
        return game->StepUntil([&] { return Display() == text; }, maxSeconds);
    }
};

}  // namespace

TEST_F(Stage78Play, TheRightAnswerPassesAndStopsTheCountdownAtTen) {
    Enter(78);
    ASSERT_TRUE(UntilDisplay("9"));
    ASSERT_TRUE(game->driver().Tap("lingzhi"));
    EXPECT_EQ(Display(), "10");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Display(), "10");
}

// The display counts 9 down to 1, a second each, and shows 10 again at the time out, when the
// cross shows without a sound. Half a second later the try is counted, the cross goes and the
// countdown runs again.
TEST_F(Stage78Play, RunningOutOfTimeIsAWrongTryAndTheCountdownRunsAgain) {
    Enter(78, Mode::Challenge);
    for (int left = 9; left >= 1; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(UntilDisplay(std::to_string(left)));
        EXPECT_FALSE(game->IsActive("rong"));
    }
    ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("rong"); }, 1.2));
    EXPECT_EQ(Display(), "10");
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_EQ(Rongtime(), 0);
    game->Seconds(0.52);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(UntilDisplay("9"));
}

// The wrong answer pops the cross; until its "Rong" a second later both answers are ignored,
// then the try is counted and the countdown starts again from 10.
TEST_F(Stage78Play, TheWrongAnswerIsAWrongTryAndBlocksBothAnswersUntilItsReset) {
    Enter(78, Mode::Challenge);
    ASSERT_TRUE(UntilDisplay("8", 2.2));
    ASSERT_TRUE(game->driver().Tap("jiuzhi"));
    EXPECT_EQ(Display(), "10");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    game->Seconds(0.5);
    ASSERT_TRUE(game->driver().Tap("lingzhi"));
    ASSERT_TRUE(game->driver().Tap("jiuzhi"));
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    EXPECT_EQ(Display(), "10");
    EXPECT_EQ(Rongtime(), 0);

    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(UntilDisplay("9"));
    ASSERT_TRUE(game->driver().Tap("lingzhi"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Within the half second after a time out the answers are still open: the right one passes,
// and the time out's "Rong" still runs and counts.
TEST_F(Stage78Play, AnAnswerRightAfterTheTimeOutStillCounts) {
    Enter(78, Mode::Challenge);
    ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("rong"); }, 11));
    ASSERT_TRUE(game->driver().Tap("lingzhi"));
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(UntilPassDialog(0.6));
}
