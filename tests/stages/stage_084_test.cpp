#include "stages/051-100/stage_084.h"
#include "stages_080_084_fixture.h"

namespace {

class Stage84Play : public Stage80To84Play {
protected:
    // The key picked up and carried onto `door` in one movement, held there a few frames.
    void CarryKeyTo(std::string_view door) {
        ASSERT_TRUE(game->driver().Press("yaoshi"));
        MoveKeyTo(door);
    }
    // The key, still held, carried on to `door`.
    void MoveKeyTo(std::string_view door) {
        at_ = game->ScreenPoint(door);
        Move(0, at_);
        game->Frames(2);
    }
    void LetGo() { game->driver().Release(at_); }

    engine::Vec2 at_;

    // The board dragged sideways by `pixels`.
    void SlideBoard(float pixels) {
        const engine::Vec2 from = game->ScreenPoint("muban");
        game->driver().Drag(from, from + engine::Vec2{pixels, 0});
    }
};

}  // namespace

// The key on door 3 opens it and shows the lion, without a verdict; the lion's tap passes.
TEST_F(Stage84Play, TheKeyOnDoorThreeShowsTheLionWhoseTapPasses) {
    Enter(84);
    CarryKeyTo("3");
    EXPECT_TRUE(game->IsActive("kaimen"));
    EXPECT_TRUE(game->IsActive("shizi"));
    LetGo();
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);

    ASSERT_TRUE(game->driver().Tap("shizi"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The key on another door is a wrong try, counted in the challenge: door 3 shuts again and the
// key and the board go back to where they started.
TEST_F(Stage84Play, AnotherDoorIsAWrongTryThatPutsEverythingBack) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (const char* door : {"1", "2"}) {
            SCOPED_TRACE(std::string(door) + (mode == Mode::Challenge ? " challenge" : ""));
            Enter(84, mode);
            const engine::Vec3 key = game->WorldPosition("yaoshi");
            const engine::Vec3 board = game->WorldPosition("muban");
            SlideBoard(260);
            EXPECT_FALSE(stages::SamePosition(game->WorldPosition("muban"), board));
            CarryKeyTo("3");
            MoveKeyTo(door);
            LetGo();
            EXPECT_TRUE(game->IsActive("rong"));
            game->Seconds(0.85);
            EXPECT_FALSE(game->IsActive("rong"));
            EXPECT_FALSE(game->IsActive("kaimen"));
            EXPECT_TRUE(stages::SamePosition(game->WorldPosition("yaoshi"), key));
            EXPECT_TRUE(stages::SamePosition(game->WorldPosition("muban"), board));
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        }
    }
}

// Every wrong touch counts, also a second one before the first wrong try has run.
TEST_F(Stage84Play, EachWrongTouchCountsAgain) {
    Enter(84, Mode::Challenge);
    CarryKeyTo("1");
    MoveKeyTo("2");
    LetGo();
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2);
    EXPECT_EQ(game->SoundsStarted("fail"), 2);
}

// The board slides sideways only, with the finger, off the note it covered.
TEST_F(Stage84Play, TheBoardSlidesSidewaysOffTheNote) {
    Enter(84);
    const engine::Vec3 start = game->WorldPosition("muban");
    SlideBoard(300);
    const engine::Vec3 moved = game->WorldPosition("muban");
    // It follows from where the drag began, a step after the press.
    EXPECT_GT(moved.x - start.x, 2.5f);
    EXPECT_LE(moved.x - start.x, 3.0f);
    EXPECT_FLOAT_EQ(moved.y, start.y);
    EXPECT_FALSE(game->IsActive("rong"));
}
