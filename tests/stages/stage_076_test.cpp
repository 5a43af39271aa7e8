#include "stages/051-100/stage_076.h"
#include "stages_075_079_fixture.h"

namespace {

class Stage76Play : public Stage75To79Play {
protected:
    void Enter76(Mode mode = Mode::Puzzle) {
        Enter(76, mode);
        start = game->ScreenPoint("xiaoniao");
    }
    bool BirdAtStart() {
        return engine::Vec2::Distance(game->ScreenPoint("xiaoniao"), start) < 0.5f;
    }

    // Far enough below for the bird to be clear of the cage.
    static constexpr engine::Vec2 kOut{0, 320};
    engine::Vec2 start;
};

}  // namespace

// Dragged out between the bars and let go, the bird passes where it lies.
TEST_F(Stage76Play, TheBirdDraggedOutOfTheCagePasses) {
    Enter76();
    ASSERT_TRUE(DropBy("xiaoniao", kOut));
    EXPECT_FALSE(BirdAtStart());
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

// Let go while it still touches the cage, the bird jumps back, as often as it is tried.
TEST_F(Stage76Play, LetGoInsideTheCageTheBirdJumpsBack) {
    Enter76();
    for (engine::Vec2 by : {engine::Vec2{40, 30}, engine::Vec2{-120, 150}}) {
        ASSERT_TRUE(DropBy("xiaoniao", by));
        EXPECT_TRUE(BirdAtStart());
    }
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());
}

// Opening the door is a wrong try, counted in the challenge, that puts the bird back, even
// from under a finger holding it outside; the bird has been out, so its release passes then,
// back inside the cage.
TEST_F(Stage76Play, TheDoorButtonIsAWrongTryAndABirdOnceOutPassesAnywhere) {
    Enter76(Mode::Challenge);
    ASSERT_TRUE(CarryBy("xiaoniao", kOut));
    const engine::Vec2 door = game->ScreenPoint("kaimen");
    engine::Input& input = engine::Engine::Get().input();
    input.PointerDown(1, driver::ToEngine(door));
    input.PointerUp(1, driver::ToEngine(door));
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 0);
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(BirdAtStart());
    EXPECT_FALSE(game->IsActive("yes"));

    Lift();
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 1);
}
