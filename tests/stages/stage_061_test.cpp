#include "engine/log.h"
#include "stages/051-100/stage_061.h"
#include "stages_061_063_fixture.h"

using stages::Stage61;

namespace {

// Canvas points: the house's right wall, the roof's dashed place above it, the door's and the
// window's places on the house, and open ground beside it.
constexpr engine::Vec2 kWall{-180, -80};
constexpr engine::Vec2 kRoofSlot{-236, 71};
constexpr engine::Vec2 kDoorSpot{-181, -160};
constexpr engine::Vec2 kWindowSpot{-296, -55};
constexpr engine::Vec2 kOpenGround{60, -400};

class Stage61Play : public Stages61To63 {
protected:
    std::string Budget() { return game->TextOf("text"); }

    Stage61* Budgeted() {
        engine::Object* holder = game->Find("text");
        return holder ? holder->GetComponent<Stage61>() : nullptr;
    }

    std::string ParentOf(const char* piece) {
        engine::Object* o = game->Find(piece);
        return o && o->parent() ? o->parent()->name() : "";
    }
};

}  // namespace

// The roof laid straight on the house passes as the first or the second operation, and costs
// nothing; it sits on the house where its dashed place is.
TEST_F(Stage61Play, TheRoofOnTheHouseItselfPassesWhileTwoOperationsAreLeft) {
    for (bool doorFirst : {false, true}) {
        SCOPED_TRACE(doorFirst ? "after the door" : "first");
        Enter(61);
        EXPECT_EQ(Budget(), "操作次数：3");
        if (doorFirst) {
            ASSERT_TRUE(DragTo("men", kDoorSpot));
            EXPECT_EQ(ParentOf("men"), "fangzi");
        }
        const std::string before = doorFirst ? "操作次数：2" : "操作次数：3";
        ASSERT_TRUE(DragTo("ding", kWall));
        game->Frames(1);
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_EQ(Budget(), before);
        EXPECT_EQ(ParentOf("ding"), "bg");
        const engine::Vec2 roof = game->ScreenPoint("ding");
        EXPECT_NEAR(roof.x, AtCanvas(kRoofSlot).x, 0.5f);
        EXPECT_NEAR(roof.y, AtCanvas(kRoofSlot).y, 0.5f);

        // Placed, the roof no longer moves.
        ASSERT_TRUE(DragTo("ding", kOpenGround));
        EXPECT_NEAR(game->ScreenPoint("ding").x, roof.x, 0.5f);
        EXPECT_EQ(Budget(), before);

        // The tick popped about a quarter of a second ago.
        game->Seconds(0.6);
        EXPECT_FALSE(PassDialogOpen());
        EXPECT_TRUE(UntilPassDialog(0.3));
        EXPECT_EQ(game->SoundsStarted("fail"), 0);
    }
}

// Door, window and roof each in their own places spend the whole budget: one frame after the
// third release the stage fails, and 1 s later everything is back in the pile, counted in the
// challenge, and the stage can still be won.
TEST_F(Stage61Play, BuildingPieceByPieceFailsAndPutsEveryPieceBack) {
    Enter(61, Mode::Challenge);
    const engine::Vec2 roofHome = game->ScreenPoint("ding");
    const engine::Vec2 doorHome = game->ScreenPoint("men");
    ASSERT_TRUE(DragTo("men", kDoorSpot));
    ASSERT_TRUE(DragTo("chuang", kWindowSpot));
    EXPECT_EQ(ParentOf("chuang"), "fangzi");
    EXPECT_EQ(Budget(), "操作次数：1");
    ASSERT_TRUE(DragTo("ding", kRoofSlot));
    EXPECT_EQ(ParentOf("ding"), "wuding");
    game->Frames(1);
    EXPECT_EQ(Budget(), "操作次数：0");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_FALSE(game->IsActive("yes"));

    game->Seconds(0.9);
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 0);
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_EQ(Budget(), "操作次数：3");
    for (const char* piece : {"ding", "men", "chuang"}) EXPECT_EQ(ParentOf(piece), "bg") << piece;
    EXPECT_NEAR(engine::Vec2::Distance(game->ScreenPoint("ding"), roofHome), 0, 0.5f);
    EXPECT_NEAR(engine::Vec2::Distance(game->ScreenPoint("men"), doorHome), 0, 0.5f);

    ASSERT_TRUE(DragTo("ding", kWall));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 1);
}

// With one operation left the roof on the house is just the last operation: it stays where it
// was dropped and the stage fails.
TEST_F(Stage61Play, TheRoofOnTheHouseAsTheThirdOperationFails) {
    Enter(61);
    ASSERT_TRUE(DragTo("men", kDoorSpot));
    ASSERT_TRUE(DragTo("chuang", kWindowSpot));
    ASSERT_TRUE(DragTo("ding", kWall));
    game->Frames(1);
    EXPECT_EQ(Budget(), "操作次数：0");
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_NEAR(engine::Vec2::Distance(game->ScreenPoint("ding"), AtCanvas(kWall)), 0, 1);
    game->Seconds(1.1);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_EQ(Budget(), "操作次数：3");
}

// A release touching nothing (the drop handler has no contact to read) only spends an
// operation: the piece lies where it was dropped and can be picked up again. A release during
// the fail's delay takes the budget below zero until the reset shows 3.
TEST_F(Stage61Play, AReleaseOnNothingSpendsAnOperationAndNothingElse) {
    Enter(61);
    engine::log::Capture log;
    ASSERT_TRUE(DragTo("men", kOpenGround));
    EXPECT_EQ(Budget(), "操作次数：2");
    EXPECT_EQ(ParentOf("men"), "bg");
    EXPECT_NEAR(engine::Vec2::Distance(game->ScreenPoint("men"), AtCanvas(kOpenGround)), 0, 1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0);

    ASSERT_TRUE(DragTo("men", {kOpenGround.x + 120, kOpenGround.y}));
    ASSERT_TRUE(DragTo("chuang", kOpenGround));
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("rong"));
    ASSERT_TRUE(DragTo("ding", {kOpenGround.x, kOpenGround.y + 150}));
    EXPECT_EQ(Budget(), "操作次数：-1");
    ASSERT_NE(Budgeted(), nullptr);
    EXPECT_EQ(Budgeted()->Num, -1);
    game->Seconds(1.1);
    EXPECT_EQ(Budget(), "操作次数：3");
    EXPECT_FALSE(game->IsActive("rong"));
}
