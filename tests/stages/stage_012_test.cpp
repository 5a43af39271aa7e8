#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stages_011_016_fixture.h"

using shell::ChallengeMain;

namespace {

constexpr float kNear = 1e-3f;

class Stage12Play : public Stage11To16Play {};

}  // namespace

// The ball flies at 5 units a second, so the player sees it go; leaving the cat's trigger
// passes the stage.
TEST_F(Stage12Play, AFlickThrowsTheBallInSightAndTheStagePasses) {
    Enter(12);
    const engine::Vec3 ballHome = game->WorldPosition("q");
    const engine::Vec3 catHome = game->WorldPosition("cat");
    // More than 0.6 units (60 pixels) in the very first frame of the drag.
    Flick("q", {0, -90});
    EXPECT_FALSE(game->IsActive("rong")) << "a flick is no wrong try";
    game->Seconds(0.4);
    const float y = game->WorldPosition("q").y;
    EXPECT_GT(y, ballHome.y + 1.5f) << "the ball flies off upwards";
    EXPECT_LT(y, ballHome.y + 4) << "at 5 units a second, not 5 a frame";
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("cat"), catHome), kNear)
        << "the cat waits for the ball's flight to end";
    EXPECT_TRUE(UntilPass(4));
    EXPECT_GE(game->SoundsStarted("pass"), 1);
}

TEST_F(Stage12Play, ASlowDragLetGoIsAWrongTryThatPutsTheBallBack) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(12, mode);
        const engine::Vec3 ballHome = game->WorldPosition("q");
        const engine::Vec2 from = game->ScreenPoint("q");
        game->driver().Drag(from, from + engine::Vec2{200, -150});  // a few pixels a frame
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(game->SoundsStarted("fail"), 1);
        EXPECT_GT(engine::Vec3::Distance(game->WorldPosition("q"), ballHome), 2.0f);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("q"), ballHome), kNear);
        EXPECT_EQ(ChallengeMain::Rongtime, mode == Mode::Challenge ? 1 : 0);
        // Still unsolved: a flick now passes.
        Flick("q", {-100, 0});
        EXPECT_TRUE(UntilPass(6));
    }
}

TEST_F(Stage12Play, TheBallRubbedOverTheCatAndAwayPassesToo) {
    Enter(12);
    const engine::Vec2 ball = game->ScreenPoint("q");
    const engine::Vec2 cat = game->ScreenPoint("cat");
    game->driver().DragPath({ball, cat, ball});
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPass(1.2));
}
