/*
 * Runs the shared drop checks on the scene of stage 96, then checks where the ice cream is while
 * the finger still holds it.
 */
#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "stages_096_097_fixture.h"

namespace {

class Stage96Play : public DropStagePlay {
protected:
    static constexpr Scene kScene{96, "icecream", "fridge", "fan"};
};

}  // namespace

TEST_F(Stage96Play, TheIceCreamInTheFridgePasses) {
    ExpectTheDropPasses(kScene);
}

TEST_F(Stage96Play, LetGoAnywhereElseTheIceCreamGoesBack) {
    ExpectAMissGoesHome(kScene);
}

// The ice cream moves by the finger's movement, so a grip off its middle stays off it.
TEST_F(Stage96Play, TheIceCreamKeepsItsOffsetFromTheFinger) {
    Enter(96);
    const engine::Vec2 start = game->ScreenPoint("icecream");
    const engine::Vec2 grip = start + engine::Vec2{30, -60};
    const engine::Vec2 move{60, -250};
    game->driver().Press(grip);
    game->Frames(2);
    // Moves the pointer without lifting it, so the position is read before any drop.
    engine::Engine::Get().input().PointerMove(0, driver::ToEngine(grip + move));
    game->Frames(2);
    // Centring on the finger would put it about 67 pixels away, far over the 1 pixel allowed.
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("icecream"), start + move), 1.0f);
    game->driver().Release(grip + move);
}
