/*
 * Plays stage 4 by drags. The cloud pulled onto the sun sets off rain in two steps and then the
 * pass, while stones dropped in the bottle only change the water's picture. Places are compared in
 * world units, and drags are made in screen points.
 */
#include <string>

#include "engine/math.h"
#include "first_stages_moves.h"
#include "stage_play.h"

using engine::Vec3;

namespace {

constexpr float kNear = 1e-3f;

class Stage4Play : public StagePlay {
protected:
    // The target is a world point turned into a screen point, so a piece can be dragged to where
    // no object lies.
    void DragTo(const char* piece, Vec3 world) {
        game->driver().Drag(game->ScreenPoint(piece), ScreenOf(world));
    }
};

}  // namespace

TEST_F(Stage4Play, TheCloudOnTheSunRainsFillsTheBottleAndPasses) {
    Enter(4);
    ASSERT_TRUE(first_stages::SolveStage4(*game));
    EXPECT_LT(Vec3::Distance(game->WorldPosition("cloud"), game->WorldPosition("sun")), kNear);
    EXPECT_EQ(game->SpriteOf("crow"), "Stage4/ya");
    EXPECT_TRUE(game->IsActive("rain"));
    EXPECT_TRUE(game->IsActive("lWater"));
    // The first rain and water give way to the second within 0.15 s. The tick comes later still,
    // within the next second, so the pass cannot be expected straight after the drop.
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("rain"));
    EXPECT_FALSE(game->IsActive("lWater"));
    EXPECT_TRUE(game->IsActive("rain1"));
    EXPECT_TRUE(game->IsActive("MWater"));
    EXPECT_FALSE(game->IsActive("yes"));
    game->Seconds(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog());
}

TEST_F(Stage4Play, TheCloudSlidesOnlySidewaysAndGoesHomeWhenDroppedOffTheSun) {
    Enter(4);
    const Vec3 home = game->WorldPosition("cloud");
    DragTo("cloud", {0, home.y - 2, 0});
    EXPECT_LT(Vec3::Distance(game->WorldPosition("cloud"), home), kNear);
    EXPECT_FALSE(game->IsActive("rain"));

    // Aimed far below the sun, the cloud still keeps its height and reaches it.
    const Vec3 sun = game->WorldPosition("sun");
    DragTo("cloud", {sun.x, sun.y - 3, 0});
    EXPECT_LT(Vec3::Distance(game->WorldPosition("cloud"), sun), kNear);
    EXPECT_TRUE(game->IsActive("rain"));
}

TEST_F(Stage4Play, StonesRaiseTheWaterAStepEachButNeverPass) {
    Enter(4);
    EXPECT_EQ(game->SpriteOf("water"), "Stage4/water");
    // Dropped outside the bottle, a stone goes back to its place.
    const Vec3 place = game->WorldPosition("stone2Place");
    DragTo("stone2", {0, 0, 0});
    EXPECT_LT(Vec3::Distance(game->WorldPosition("stone2"), place), kNear);

    const std::pair<const char*, const char*> drops[] = {
        {"stone", "Stage4/ya1"}, {"stone2", "Stage4/ya2"}, {"stone3", "Stage4/ya3"}};
    // The pairs stand in drop order and the stones stay in between turns, so the third picture is
    // checked with all three stones dropped.
    for (auto [stone, water] : drops) {
        SCOPED_TRACE(stone);
        ASSERT_TRUE(game->driver().Drag(stone, "bottle"));
        game->Frames(1);
        EXPECT_FALSE(game->IsActive(stone));
        EXPECT_EQ(game->SpriteOf("water"), water);
    }
    // The cloud's solution shows its tick within 1.15 s, so 3 s is long enough for a late pass to
    // show up here.
    game->Seconds(3);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(PassDialogOpen());
}
