/*
 * Runs the shared drop checks on the scene of stage 97, then checks that the held fish centres on
 * the finger.
 */
#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "stages_096_097_fixture.h"

namespace {

class Stage97Play : public DropStagePlay {
protected:
    static constexpr Scene kScene{97, "fish", "cat", "yarn"};
};

}  // namespace

TEST_F(Stage97Play, TheFishGivenToTheCatPasses) {
    ExpectTheDropPasses(kScene);
}

TEST_F(Stage97Play, LetGoAnywhereElseTheFishGoesBack) {
    ExpectAMissGoesHome(kScene);
}

// The fish is put under the finger each frame, wherever on it the finger took it.
TEST_F(Stage97Play, TheFishFollowsTheFingerItself) {
    Enter(97);
    // About 63 pixels off the middle, so a kept grip offset would fail the 1 pixel check below.
    const engine::Vec2 grip = game->ScreenPoint("fish") + engine::Vec2{60, 20};
    const engine::Vec2 to{300, 900};
    game->driver().Press(grip);
    game->Frames(2);
    engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
    game->Frames(2);
    // Checked with the finger still down, because the release ends the drag.
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("fish"), to), 1.0f);
    game->driver().Release(to);
}
