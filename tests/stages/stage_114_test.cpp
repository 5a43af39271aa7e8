/*
 * Drags the medal of stage 114 over the steps and checks that the release is judged by whether it
 * still touches step "1": there it passes, elsewhere the medal returns to its start. DropAt does a
 * whole drag, whereas CarryTo keeps the finger down so that MoveFinger can change the contacts
 * before the release.
 */
#include "stages/101-147/stage_114.h"
#include "stages/common/pointer_drag.h"
#include "stages_114_118_fixture.h"

namespace {

using Stage114Play = Stage114To118Play;

}  // namespace

TEST_F(Stage114Play, TheMedalOnTheChampionsStepIsHandedOverAndPasses) {
    Enter(114, Mode::Challenge);
    ASSERT_TRUE(DropAt("jinpai", game->ScreenPoint("1")));
    EXPECT_FALSE(game->IsActive("jinpai"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(game->driver().Press("jinpai")) << "gone, it cannot be dragged again";
    // The two waits bracket the delay: the dialog is still closed at 0.9 s and open by about 1.1
    // s.
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_EQ(Rongtime(), 0);
}

TEST_F(Stage114Play, DroppedOffTheChampionsStepTheMedalJumpsBack) {
    Enter(114);
    const engine::Vec3 start = game->WorldPosition("jinpai");
    // On another step, on empty ground, and after the contact with "1" has ended.
    for (const char* step : {"2", "3"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(DropAt("jinpai", game->ScreenPoint(step)));
        EXPECT_TRUE(stages::SamePosition(game->WorldPosition("jinpai"), start));
    }
    // Contact with "1" is made and then broken before the finger lifts, so having touched it on
    // the way must not count.
    ASSERT_TRUE(CarryTo("jinpai", game->ScreenPoint("1")));
    MoveFinger({600, 1150});
    game->driver().Release({600, 1150});
    game->Frames(1);
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("jinpai"), start));
    EXPECT_TRUE(game->IsActive("jinpai"));
    EXPECT_FALSE(game->IsActive("yes"));
}

TEST_F(Stage114Play, TouchingAnotherStepToNeitherSetsNorClearsTheChampionsStep) {
    Enter(114);
    const engine::Vec2 first = game->ScreenPoint("1"), second = game->ScreenPoint("2");
    // From the second step onto the first, then onto the seam where both are touched.
    ASSERT_TRUE(CarryTo("jinpai", second));
    MoveFinger(first);
    // Halfway between the steps the medal overlaps both, so the new contact with "2" comes while
    // "1" is still touched and must not replace it.
    const engine::Vec2 seam{(first.x + second.x) / 2, first.y};
    MoveFinger(seam);
    game->driver().Release(seam);
    game->Frames(1);
    EXPECT_FALSE(game->IsActive("jinpai"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
