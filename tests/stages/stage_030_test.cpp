#include "stages/001-050/stage_030.h"

#include "core/table_manager.h"
#include "stages_026_030_fixture.h"

namespace {

class Stage30Play : public Stage26To30Play {
protected:
    // Opens the hint dialog from the display; the first hint is bought as it opens.
    void OpenHints() {
        ASSERT_TRUE(game->StepUntil([] { return core::TableManager::Instance().IsHintLoaded(); }));
        ASSERT_TRUE(game->driver().Tap("PauseHintButton"));
        game->Seconds(0.3);  // the dialog pops in
        ASSERT_TRUE(game->IsActive("HintPanel"));
    }
};

}  // namespace

// The third hint bought: the pass sound at once, while the hint dialog holds time still; the
// tick settles and the pass dialog opens once it is closed.
TEST_F(Stage30Play, BuyingTheThirdHintPassesOnceTheHintDialogCloses) {
    Enter(30);
    OpenHints();
    ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 0);

    ASSERT_TRUE(game->driver().Tap("nextHintBtn3"));
    game->Frames(1);
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(2);
    EXPECT_FALSE(PassDialogOpen());
    ASSERT_TRUE(game->driver().Tap("closeBtn"));
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}

// The bought hint lasts for the process: every later visit passes at once, a new process
// starts without it.
TEST_F(Stage30Play, EveryLaterVisitOfTheProcessPassesAtOnceButANewProcessDoesNot) {
    Enter(30);
    OpenHints();
    ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
    ASSERT_TRUE(game->driver().Tap("nextHintBtn3"));
    ASSERT_TRUE(game->driver().Tap("closeBtn"));
    ASSERT_TRUE(UntilPassDialog(1.2));

    ASSERT_TRUE(game->driver().Tap("ReturnMenubtn"));
    ASSERT_TRUE(game->UntilMenu());
    ASSERT_TRUE(game->EnterStage(30));
    EXPECT_TRUE(UntilPassDialog(1.5));

    game->Restart();
    ASSERT_TRUE(game->UntilMenu());
    ASSERT_TRUE(game->EnterStage(30));
    game->Seconds(2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());
}
