/*
 * Resizes the garage of stage 24 with two fingers and drives the truck into it. The spread sets
 * the garage's scale and its open flag, and that decides whether the truck's arrival is a pass or
 * a wrong try. Positions are taken from the screen before each gesture, because the fingers are
 * placed relative to the garage.
 */
#include "stages/001-050/stage_024.h"
#include "stages_021_025_fixture.h"

using stages::Stage24;

namespace {

class Stage24Play : public Stage21To25Play {
protected:
    Stage24* Garage() {
        engine::Object* garage = game->Find("garage");
        return garage ? garage->GetComponent<Stage24>() : nullptr;
    }
    // Reads x alone, which stands for the whole size as long as the garage is scaled evenly.
    float GarageScale() { return game->Find("garage")->transform().localScale().x; }
    // Two fingers spread about the garage from `from` to `to` pixels apart.
    void SpreadGarage(float from, float to) {
        game->driver().Pinch(game->ScreenPoint("garage"), from, to);
    }
};

}  // namespace

TEST_F(Stage24Play, TheGarageSpreadWideTakesTheTruckAndPasses) {
    Enter(24);
    SpreadGarage(100, 300);
    // Fingers going from 100 to 300 pixels apart ask for three times the size, yet the scale stays
    // below kMaxScale.
    EXPECT_GT(GarageScale(), Stage24::kOpenScale);
    EXPECT_LT(GarageScale(), Stage24::kMaxScale);
    ASSERT_TRUE(Garage() && Garage()->open);
    ASSERT_TRUE(DropOn("obj", "garage"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Each entry into a garage not yet wide enough is a wrong try of its own.
TEST_F(Stage24Play, TheTruckDrivenIntoASmallGarageIsAWrongTryEachTime) {
    Enter(24, Mode::Challenge);
    const engine::Vec2 truckHome = game->ScreenPoint("obj");
    ASSERT_TRUE(DropOn("obj", "garage"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);

    // The truck has to leave the garage first, so that the next drop is a new entry.
    ASSERT_TRUE(DropAt("obj", truckHome));
    SpreadGarage(100, 200);  // twice as big: not enough
    // 200 / 100 gives a scale of 2; the tolerance leaves room for the steps of the gesture.
    EXPECT_NEAR(GarageScale(), 2.0f, 0.05f);
    ASSERT_TRUE(DropOn("obj", "garage"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2);
    EXPECT_FALSE(PassDialogOpen());
}

TEST_F(Stage24Play, OneFingerNeverResizesTheGarage) {
    Enter(24);
    const engine::Vec2 at = game->ScreenPoint("garage");
    game->driver().DragPath({at, at + engine::Vec2{200, 150}, at - engine::Vec2{150, 200}});
    EXPECT_FLOAT_EQ(GarageScale(), 1.0f);
    EXPECT_FALSE(Garage()->open);
}

// Near its largest size a further spread is refused, yet it counts as open.
TEST_F(Stage24Play, ASpreadPastTheLargestSizeKeepsTheSizeButOpens) {
    Enter(24);
    game->Find("garage")->transform().SetLocalScale({2.45f, 2.45f, 2.45f});
    const engine::Vec2 at = game->ScreenPoint("garage");
    // The fingers start 100 pixels apart and end 120 apart. That factor of 1.2 would take 2.45 to
    // 2.94, which is refused.
    Down(0, at + engine::Vec2{50, 0});
    Down(1, at - engine::Vec2{50, 0});
    // This frame lets the stage see the starting distance before the fingers move.
    game->Frames(1);
    Move(0, at + engine::Vec2{60, 0});
    Move(1, at - engine::Vec2{60, 0});
    game->Frames(1);
    EXPECT_FLOAT_EQ(GarageScale(), 2.45f);
    EXPECT_TRUE(Garage()->open);
    // Both contacts are lifted so that neither stays down in the shared input after the test.
    Up(1, at - engine::Vec2{60, 0});
    Up(0, at + engine::Vec2{60, 0});
    game->Frames(1);
}
