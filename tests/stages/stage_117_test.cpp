/*
 * Turns the faked phone over to drop the painting of stage 117 and then taps the switches. The
 * painting covers the real switch and takes its taps until it has fallen, so the pass needs the
 * tilt first. The switch in sight is a wrong try that disarms the tilt check until its delayed
 * verdict has run.
 */
#include "engine/gestures.h"
#include "stages_114_118_fixture.h"

namespace {

using Stage117Play = Stage114To118Play;

constexpr engine::Vec3 kUpsideDown{0, 1, 0};

}  // namespace

TEST_F(Stage117Play, UpsideDownThePaintingFallsAndTheRealSwitchPasses) {
    Enter(117);
    const engine::Vec2 realSwitch = game->ScreenPoint("kaiguan1");
    game->driver().Tap(realSwitch);
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes")) << "the painting takes the tap";

    // A y of 0.69 is not enough of a turn and leaves the painting up; the full 1 drops it.
    game->driver().Tilt({0, 0.69f, 0});
    EXPECT_TRUE(game->IsActive("hua"));
    game->driver().Tilt(kUpsideDown);
    EXPECT_FALSE(game->IsActive("hua"));
    // Back upright the painting stays down, so the switch can be tapped with the phone held
    // normally.
    game->driver().Tilt(engine::gestures::kUpright);
    game->driver().Tap(realSwitch);
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

// The wrong switch hangs the painting back at once; turning the phone over does not drop it
// again until the wrong try's method has armed the check.
TEST_F(Stage117Play, TheSwitchInSightHangsThePaintingBackAndCounts) {
    Enter(117, Mode::Challenge);
    game->driver().Tilt(kUpsideDown);
    ASSERT_FALSE(game->IsActive("hua"));
    ASSERT_TRUE(game->driver().Tap("kaiguan2"));
    EXPECT_TRUE(game->IsActive("hua"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->driver().Tilt(kUpsideDown, 0.7);
    EXPECT_TRUE(game->IsActive("hua"));
    EXPECT_EQ(Rongtime(), 0);

    // 0.7 s and 0.15 s make 0.85 s since the tap, past the delay after which the try is counted
    // and the check armed.
    game->driver().Tilt(kUpsideDown, 0.15);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_FALSE(game->IsActive("hua")) << "armed again, the upside-down phone drops it";
    EXPECT_FALSE(PassDialogOpen());
}
