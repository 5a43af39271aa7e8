#include <algorithm>

#include "engine/math.h"
#include "first_stages_moves.h"
#include "stage_play.h"

using engine::Vec3;

namespace {

class Stage5Play : public StagePlay {
protected:
    // The nearest of the five run spots to the food, and how far it is.
    float ToNearestSpot() {
        float nearest = 1e9f;
        for (const char* spot : {"runSpot1", "runSpot2", "runSpot3", "runSpot4", "runSpot5"})
            nearest = std::min(
                nearest, Vec3::Distance(game->WorldPosition("food"), game->WorldPosition(spot)));
        return nearest;
    }
};

}  // namespace

TEST_F(Stage5Play, FoodHeldIntoTheMouthIsEatenAndPasses) {
    Enter(5);
    ASSERT_TRUE(first_stages::SolveStage5(*game));
    EXPECT_EQ(game->SpriteOf("mouth"), "Stage5/1");
    game->Seconds(0.35);
    EXPECT_FALSE(game->IsActive("food"));
    EXPECT_EQ(game->SpriteOf("mouth"), "Stage5/2");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog());
}

TEST_F(Stage5Play, FoodLetGoEarlyRunsToARunSpotAtThreeUnitsASecond) {
    Enter(5);
    const Vec3 start = game->WorldPosition("food");
    const Vec3 dropped = start + Vec3{0.5f, 1.0f, 0};
    game->driver().Drag(ScreenOf(start), ScreenOf(dropped));
    game->Seconds(0.5);
    const float ran = Vec3::Distance(game->WorldPosition("food"), dropped);
    EXPECT_GT(ran, 0.5f);
    EXPECT_LT(ran, 1.6f);
    game->Seconds(3);
    EXPECT_LT(ToNearestSpot(), 1e-3f);
    // Let go, it was not eaten.
    EXPECT_EQ(game->SpriteOf("mouth"), "Stage5/0");

    // Picked up again, held into the mouth, it is eaten.
    ASSERT_TRUE(first_stages::SolveStage5(*game));
    EXPECT_TRUE(UntilPassDialog());
}
