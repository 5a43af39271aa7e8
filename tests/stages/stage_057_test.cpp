/*
 * Plays stage 57 by dragging items around the old man and checking where each ends up. CarryTo
 * leaves the item held, so a test can look at what touching him does before Release, while DropAt
 * carries and lets go in one call. Positions are read before a drag and compared after it, so
 * Enter must come first in each test.
 */
#include "stages/051-100/stage_057.h"
#include "stages_056_060_fixture.h"

namespace {

using Stage57Play = Stage56To60Play;

constexpr const char* kWrongItems[] = {"chabei", "guaizhang", "maozi"};

}  // namespace

TEST_F(Stage57Play, TheGlassesOnTheOldManSnapOntoHimAndPass) {
    Enter(57);
    ASSERT_TRUE(CarryTo("yanjing", game->ScreenPoint("daye")));
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_TRUE(game->IsActive("yanjing/kanqing"));
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("yanjing"), game->WorldPosition("daye")));
    // Letting go far from him shows that the touch settled the pass, not the release point.
    game->driver().Release(kEmptySpot);
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("yanjing"), game->WorldPosition("daye")));

    game->Seconds(0.7);
    // The dialog is due between 0.7 and 0.9 s after the touch.
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage57Play, TheGlassesDroppedElsewhereGoBackToTheirStart) {
    Enter(57);
    const engine::Vec3 start = game->WorldPosition("yanjing");
    ASSERT_TRUE(CarryTo("yanjing", kEmptySpot));
    // Without this, a drag that never took hold would also satisfy the return check below.
    EXPECT_FALSE(stages::SamePosition(game->WorldPosition("yanjing"), start));
    game->driver().Release(kEmptySpot);
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("yanjing"), start));
    EXPECT_FALSE(game->IsActive("image1"));
}

// A wrong item that touches the old man is back at its start at once, without a cross, a sound
// or a count; still held, it follows the finger again from its next movement. Dropped
// elsewhere it stays where it lies.
TEST_F(Stage57Play, AWrongItemTouchingTheOldManJumpsBackAndCountsNothing) {
    // Only the challenge counts wrong tries, so in the puzzle mode the final zero would prove
    // nothing.
    Enter(57, Mode::Challenge);
    for (const char* item : kWrongItems) {
        SCOPED_TRACE(item);
        const engine::Vec3 start = game->WorldPosition(item);
        ASSERT_TRUE(CarryTo(item, game->ScreenPoint("daye")));
        EXPECT_TRUE(stages::SamePosition(game->WorldPosition(item), start));
        MoveFinger(kEmptySpot);
        EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint(item), kEmptySpot), 1);
        game->driver().Release(kEmptySpot);
        EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint(item), kEmptySpot), 1);
        const engine::Vec2 elsewhere = game->ScreenPoint("yanjing") + engine::Vec2{0, -200};
        ASSERT_TRUE(DropAt(item, elsewhere));
        EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint(item), elsewhere), 1);
    }
    EXPECT_FALSE(game->IsActive("image1"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_EQ(Rongtime(), 0);
}

TEST_F(Stage57Play, AfterThePassNoItemMoves) {
    Enter(57);
    ASSERT_TRUE(DropAt("yanjing", game->ScreenPoint("daye")));
    // One item still at its start and one already snapped: the lock must hold both.
    for (const char* item : {"maozi", "yanjing"}) {
        SCOPED_TRACE(item);
        const engine::Vec3 before = game->WorldPosition(item);
        ASSERT_TRUE(DropAt(item, kEmptySpot + engine::Vec2{0, 150}));
        EXPECT_TRUE(stages::SamePosition(game->WorldPosition(item), before));
    }
}
