#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage146Play : public StagePlay {
protected:
    // Drags the sofa by (dx, dy) screen pixels from where it stands.
    void DragSofaBy(float dx, float dy) {
        const engine::Vec2 from = game->ScreenPoint("shafa");
        game->driver().Drag(from, {from.x + dx, from.y + dy});
    }
};

}  // namespace

// The sofa pushed far enough to the right shows the cat and passes.
TEST_F(Stage146Play, TheSofaPushedRightShowsTheCat) {
    Enter(146);
    DragSofaBy(520, 0);
    EXPECT_TRUE(game->IsActive("xiaomao"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The sofa moves along x only, a short push passes nothing, and the cupboard tap is a wrong
// try that never counts and puts the sofa back.
TEST_F(Stage146Play, TheSofaMovesAlongXOnlyAndTheCupboardTapIsNeverCounted) {
    Enter(146, core::PatternNumber::Challenge);
    const engine::Vec2 start = game->ScreenPoint("shafa");
    DragSofaBy(200, -300);
    const engine::Vec2 moved = game->ScreenPoint("shafa");
    EXPECT_NEAR(moved.x, start.x + 200, 3);
    EXPECT_NEAR(moved.y, start.y, 1);
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes"));

    ASSERT_TRUE(game->driver().Tap("yigui"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    EXPECT_NEAR(game->ScreenPoint("shafa").x, start.x, 2);
    DragSofaBy(520, 0);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
