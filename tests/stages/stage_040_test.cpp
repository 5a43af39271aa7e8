/*
 * Plays stage 40, where only the hidden button lights the lamp and starts the pass, and where
 * pressing it again before the dialog opens starts a second one.
 */
#include "stage_play.h"

namespace {

class Stage40Play : public StagePlay {};

}  // namespace

TEST_F(Stage40Play, TheRoomItselfDoesNothingTheHiddenSwitchLightsTheLampAndPasses) {
    Enter(40);
    // Each tap must land on its object, so a false result here means the object could not be
    // reached, not that it did nothing.
    for (const char* thing : {"lamp", "window", "door", "bed", "room"}) {
        SCOPED_TRACE(thing);
        ASSERT_TRUE(game->driver().Tap(thing));
        EXPECT_FALSE(game->IsActive("image"));
        EXPECT_FALSE(game->IsActive("yes"));
    }
    ASSERT_TRUE(game->driver().Tap("hiddenButton"));
    EXPECT_TRUE(game->IsActive("image"));
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

TEST_F(Stage40Play, EveryPressPopsAnotherTickAndTheDialogOpensOnce) {
    Enter(40);
    ASSERT_TRUE(game->driver().Tap("hiddenButton"));
    // Short enough that the first pass is still pending when the second press comes.
    game->Seconds(0.3);
    ASSERT_TRUE(game->driver().Tap("hiddenButton"));
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1));
    // The second pass waits while the dialog holds time still.
    game->Seconds(2);
    EXPECT_TRUE(PassDialogOpen());
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
}
