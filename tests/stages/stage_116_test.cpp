/*
 * Plays stage 116 in its two steps: dropping the egg on an object swaps it for two pieces, and
 * tapping a piece passes. The drop itself gives no verdict, and a release with nothing touched
 * sends the egg back to where it started.
 */
#include "stages/common/pointer_drag.h"
#include "stages_114_118_fixture.h"

namespace {

using Stage116Play = Stage114To118Play;

}  // namespace

// Whatever it is dropped on, the egg cracks without a mark or a sound; the tap on either piece
// it uncovered passes.
TEST_F(Stage116Play, TheEggCrackedOnAnythingUncoversPiecesWhoseTapPasses) {
    for (const char* target : {"shitou", "wan"}) {
        for (const char* piece : {"xiaoji", "danke"}) {
            SCOPED_TRACE(std::string(target) + " " + piece);
            // Each of the four pairs needs a fresh Enter, since the crack uses up the egg and the
            // tap passes the stage.
            Enter(116, Mode::Challenge);
            ASSERT_TRUE(DropAt("jidan", game->ScreenPoint(target)));
            EXPECT_FALSE(game->IsActive("jidan"));
            EXPECT_TRUE(game->IsActive("xiaoji"));
            EXPECT_TRUE(game->IsActive("danke"));
            // Long enough for a pass to open its dialog, so one scheduled by the crack would show
            // here.
            game->Seconds(1.2);
            EXPECT_FALSE(game->IsActive("yes"));
            EXPECT_EQ(game->SoundsStarted("pass"), 0);
            EXPECT_FALSE(PassDialogOpen());

            ASSERT_TRUE(game->driver().Tap(piece));
            EXPECT_TRUE(game->IsActive("yes"));
            EXPECT_TRUE(UntilPassDialog(1.2));
            // Wrong tries are counted in challenge mode, so zero shows that cracking the egg isn't
            // one.
            EXPECT_EQ(Rongtime(), 0);
        }
    }
}

TEST_F(Stage116Play, DroppedOnNothingOrAfterItsContactEndedTheEggJumpsBack) {
    Enter(116);
    const engine::Vec3 start = game->WorldPosition("jidan");
    const engine::Vec2 empty{360, 1150};
    ASSERT_TRUE(DropAt("jidan", empty));
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("jidan"), start));

    ASSERT_TRUE(CarryTo("jidan", game->ScreenPoint("shitou")));
    MoveFinger(empty);
    game->driver().Release(empty);
    game->Frames(1);
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("jidan"), start));
    EXPECT_TRUE(game->IsActive("jidan"));
    EXPECT_FALSE(game->IsActive("xiaoji"));
}
