/*
 * Plays stage 6 in one run whose steps build on each other: a slow tilt reveals nothing, a shake
 * clears the fog and shows the button, and the button launches the rocket, which climbs until the
 * pass dialog opens.
 */
#include "stages/001-050/stage_006.h"

#include "engine/ui/image.h"
#include "stages_006_010_fixture.h"

using Stage6Test = Stages6To10;

TEST_F(Stage6Test, AShakeRevealsTheButtonAndTheLaunchPasses) {
    Enter(6);
    // Tipping the phone over slowly is no shake: the rise of one frame stays below 1.2.
    game->driver().Tilt({0, 0.15f, 0});
    game->Frames(5);
    // From 0.15 to -1 the y value changes by 1.15, just short of the limit.
    game->driver().Tilt({0, -1, 0});
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("btn"));
    EXPECT_FALSE(game->IsActive("rocket"));

    game->driver().Shake();
    ASSERT_TRUE(game->IsActive("btn"));
    EXPECT_TRUE(game->IsActive("rocket"));
    EXPECT_TRUE(game->IsActive("ready"));
    EXPECT_FALSE(game->IsActive("flame"));
    EXPECT_EQ(game->Find("fog")->GetComponent<engine::Image>()->color().a, 0);

    ASSERT_TRUE(game->driver().Tap("btn"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("flame"));
    EXPECT_TRUE(game->IsActive("liftoff"));
    EXPECT_FALSE(game->IsActive("ready"));
    const float start = game->WorldPosition("rocket").y;
    game->Seconds(0.5);
    // 2.5 units in half a second is a climb of 5 units a second; the tolerance of 0.2 allows for
    // 0.04 s of flight.
    EXPECT_NEAR(game->WorldPosition("rocket").y - start, 2.5f, 0.2f);

    ASSERT_TRUE(game->StepUntil([&] { return PassDialogOpen(); }, 1));
    // The dialog stops time, and the rocket with it.
    const float stopped = game->WorldPosition("rocket").y;
    game->Seconds(0.5);
    EXPECT_FLOAT_EQ(game->WorldPosition("rocket").y, stopped);
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}
