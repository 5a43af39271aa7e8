#include <cmath>

#include "stage_play.h"
#include "stages/101-147/stage_112.h"

using stages::Stage112;

namespace {

class Stage112Play : public StagePlay {
protected:
    float BoardTurn() { return Root<Stage112>()->Game1->transform().eulerAngles().z; }
};

}  // namespace

TEST_F(Stage112Play, TheCatBehindTheTurnedBoardIsFound) {
    Enter(112);
    const engine::Vec2 cat = *game->driver().PointOf("cat");
    game->driver().Tap(cat);  // the board lies over it
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_TRUE(Root<Stage112>()->Lock);

    game->driver().Tap(cat);  // the board is aside now
    EXPECT_TRUE(game->IsActive("Game2"));
    EXPECT_FALSE(game->IsActive("Game1"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage112Play, TheBoardSwingsBackUprightAndStops) {
    Enter(112);
    ASSERT_TRUE(game->driver().Tap("Game1"));
    game->Seconds(0.2);
    EXPECT_TRUE(Root<Stage112>()->Lock);
    game->Seconds(1);
    EXPECT_FALSE(Root<Stage112>()->Lock);
    EXPECT_NEAR(Root<Stage112>()->angle, 0, 1e-4);
    EXPECT_NEAR(std::remainder(BoardTurn(), 360.0f), 0, 1e-3);
}

// Taps while it swings turn it further from where it is; turned past a whole circle it still
// swings all the way back instead of stopping where its angle wraps.
TEST_F(Stage112Play, TurnedPastAWholeCircleItStillSwingsAllTheWayBack) {
    Enter(112);
    for (int tap = 0; tap < 9; ++tap) ASSERT_TRUE(game->driver().Tap("Game1"));
    Stage112* stage = Root<Stage112>();
    EXPECT_LT(stage->angle, -360);
    game->Seconds(0.5);
    EXPECT_TRUE(stage->Lock);
    EXPECT_LT(stage->angle, -300);
    game->Seconds(7);
    EXPECT_FALSE(stage->Lock);
    EXPECT_NEAR(stage->angle, 0, 1e-4);
}
