#include "stage_play.h"

namespace {

class Stage44Play : public StagePlay {};

}  // namespace

TEST_F(Stage44Play, TheBigButtonDraggedAsideUncoversTheRealOne) {
    Enter(44);
    // Covered, the real button cannot be reached: the tap lands on the big one, which does
    // nothing.
    ASSERT_TRUE(game->driver().Tap("zhen"));
    ASSERT_TRUE(game->driver().Tap("anniu"));
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("image"));
    EXPECT_FALSE(PassDialogOpen());

    const engine::Vec2 start = game->ScreenPoint("anniu");
    game->driver().Drag(start, start + engine::Vec2{0, 330});
    EXPECT_GT(game->ScreenPoint("anniu").y, start.y + 300) << "the big button follows the finger";
    ASSERT_TRUE(game->driver().Tap("zhen"));
    EXPECT_TRUE(game->IsActive("image"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}
