#include "stages/001-050/stage_029.h"

#include <vector>

#include "stages_026_030_fixture.h"

using engine::Vec2;
using engine::Vec3;
using stages::Stage29;
using stages::Stage29_Moudel;

namespace {

constexpr float kNear = 1e-3f;
// Where the hook goes, in canvas pixels: with the hook in the truck (the box deep in it), the
// box alone on the truck, and both clear of it to the right.
constexpr Vec2 kHookInTruck{-100, -270};
constexpr Vec2 kBoxOnTruck{-100, -120};
constexpr Vec2 kClear{250, -100};
constexpr Vec2 kLifted{-100, 150};

class Stage29Play : public Stage26To30Play {
protected:
    // Presses the hook, drags it through the canvas points and lifts the finger at the last.
    void DragHook(std::initializer_list<Vec2> through) {
        std::vector<Vec2> path{game->ScreenPoint("dneg")};
        for (Vec2 p : through) path.push_back(ScreenOf(Vec3{p.x / 100, p.y / 100, 0}));
        game->driver().DragPath(path);
        game->Frames(2);
    }
    bool HookAtHome() { return Vec3::Distance(game->WorldPosition("dneg"), home_) < kNear; }
    void Enter29(Mode mode = Mode::Puzzle) {
        Enter(29, mode);
        home_ = game->WorldPosition("dneg");
    }

    Vec3 home_;
};

}  // namespace

// The hook lowered into the truck and lifted out again leaves the box on the truck, which
// drives off; letting go of the hook afterwards is no wrong try.
TEST_F(Stage29Play, TheHookLoweredIntoTheTruckAndLiftedOutLeavesTheBoxAndTheTruckDrivesOff) {
    Enter29(Mode::Challenge);
    DragHook({kHookInTruck, kLifted});
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("go"));
    ASSERT_NE(game->Find("an"), nullptr);
    EXPECT_EQ(game->Find("an")->parent()->name(), "hold");
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(HookAtHome());  // it stays where it was let go
    const float truckX = game->WorldPosition("truck").x;
    game->Seconds(0.5);
    EXPECT_NEAR(game->WorldPosition("truck").x - truckX, 1.5f, 0.05f);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 0);
    EXPECT_FALSE(Stage29_Moudel::canmove || Stage29_Moudel::stay);
}

// Let go at its start, with the box on the truck, or with hook and box in the truck, the hook
// goes home and nothing happens, however often. "dneg" leaving the truck while the box hangs
// under it passes nothing either.
TEST_F(Stage29Play, ReleasesThatAreNoTryPutTheHookBackAndNeverPass) {
    Enter29(Mode::Challenge);
    ASSERT_TRUE(game->driver().Tap("dneg"));
    for (Vec2 at : {kBoxOnTruck, kHookInTruck, kHookInTruck, kBoxOnTruck, kHookInTruck}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        DragHook({at});
        game->Frames(3);
        EXPECT_TRUE(HookAtHome());
    }
    const Vec2 home{home_.x * 100, home_.y * 100};
    DragHook({{250, -360}, {-100, -360}, {250, -360}, home});
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(game->Find("an")->parent()->name(), "dneg");
    EXPECT_EQ(Rongtime(), 0);
    EXPECT_FALSE(PassDialogOpen());
}

TEST_F(Stage29Play, LettingGoAwayFromTheTruckIsAWrongTryThatReloadsTheStage) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter29(mode);
        engine::Ref<Stage29> visit = game->Find("truck")->GetComponent<Stage29>();
        DragHook({kClear});
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("broken"));
        EXPECT_TRUE(HookAtHome());
        game->Seconds(0.9);
        EXPECT_EQ(Rongtime(), 0);
        ASSERT_TRUE(game->StepUntil([&] { return !visit && game->Find("truck"); }, 3));
        game->Frames(2);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_FALSE(game->IsActive("broken"));
        EXPECT_TRUE(HookAtHome());
    }
}

// Left through the pause while the truck drove off, before the pass dialog: the next visit
// starts with the box on the hook and the truck parked.
TEST_F(Stage29Play, AVisitLeftAsTheTruckDroveOffStartsTheNextOneParked) {
    Enter29();
    const Vec3 parked = game->WorldPosition("truck");
    DragHook({kHookInTruck, kLifted});
    ASSERT_TRUE(Stage29_Moudel::canmove);
    RestartFromPause();
    ASSERT_NE(game->Find("truck"), nullptr);
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_LT(Vec3::Distance(game->WorldPosition("truck"), parked), kNear);
    EXPECT_EQ(game->Find("an")->parent()->name(), "dneg");
    DragHook({kHookInTruck, kLifted});
    EXPECT_TRUE(UntilPassDialog(1.2));
}
