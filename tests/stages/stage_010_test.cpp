#include "stages/001-050/stage_010.h"

#include "stages_006_010_fixture.h"

using stages::Stage10;

namespace {

class Stage10Test : public Stages6To10 {
protected:
    // Drags the plank sideways until it lies over the pit, between the pillars.
    void BridgeThePit() {
        const engine::Vec2 from = game->ScreenPoint("obj");
        const engine::Vec2 pit = game->ScreenPoint("di");  // the floor is centred under the pit
        game->driver().Drag(from, {pit.x, from.y});
    }
};

}  // namespace

TEST_F(Stage10Test, OverThePlankThePersonReachesTheDiamondAndPasses) {
    Enter(10);
    BridgeThePit();
    EXPECT_NEAR(game->WorldPosition("obj").x, 0, 0.05f);
    const float height = game->WorldPosition("person").y;
    ASSERT_TRUE(game->driver().Hold("RightButton", 5));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(PassDialogOpen());
    EXPECT_GT(game->WorldPosition("person").x, 1.5f);
    EXPECT_NEAR(game->WorldPosition("person").y, height, 0.1f);  // never fell
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage10Test, AFallIntoThePitCountsLateAndReloadsTheStage) {
    Enter(10, core::PatternNumber::Challenge);
    engine::Ref<Stage10> first = StageOn<Stage10>("person");
    ASSERT_TRUE(game->StepUntil(
        [&] {
            game->driver().Hold("RightButton", 0.2);
            return game->IsActive("rong");
        },
        4));
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    EXPECT_EQ(Rongtime(), 0);  // counted in the delayed step
    ASSERT_TRUE(UntilReloaded(first, "person"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_LT(game->WorldPosition("person").x, -1);  // back at the start
    EXPECT_EQ(engine::FindAll("bg").size(), 1u);
}
