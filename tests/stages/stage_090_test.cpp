/*
 * Plays stage 90 with simulated touches and reads the outcome from which objects are active and
 * from the parent the boy hangs under. The boy is dragged from the hall to one of three doors, and
 * that door becomes his parent. Door 1 leads to the pass once the boxes are dragged aside, while
 * doors 2 and 3 only hold him. Each test enters the stage afresh, and `CarryTo` joins the drag
 * and, unless told otherwise, the tap in a single touch.
 */
#include <string>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "stage_play.h"

namespace {

constexpr float kNear = 1e-3f;

class Stage90Play : public StagePlay {
protected:
    engine::Object* Boy() { return game->Find("xiaoming"); }
    // Empty when the boy isn't found or has no parent; in the hall it gives "Stage90Canvas", not
    // an empty string.
    std::string Door() {
        engine::Object* door = Boy() ? Boy()->parent() : nullptr;
        return door ? door->name() : "";
    }
    // The boy carried onto the door and let go `aside` pixels to its right: with aside 0 the
    // finger lifts on him, which is a tap too; further aside it lifts beside him, no tap.
    void CarryTo(const std::string& door, float aside = 0) {
        const engine::Vec2 from = game->ScreenPoint("xiaoming");
        const engine::Vec2 at = game->ScreenPoint(door);
        game->driver().Press(from);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            // Without the cast, i / kSteps would be integer division: 0 for steps 1 to 11, then a
            // jump at 12. With it, step 3 lies a quarter of the way.
            const engine::Vec2 p = from + (at - from) * (static_cast<float>(i) / kSteps);
            engine::Engine::Get().input().PointerMove(0, driver::ToEngine(p));
            game->Frames(1);
        }
        game->Frames(3);
        // The sideways offset comes only with the release, after the finger has rested on the door
        // for three frames.
        game->driver().Release(at + engine::Vec2{aside, 0});
    }
    void MoveTheBoxesAway() {
        game->driver().Drag(game->ScreenPoint("zhixiang"), {560, 1040});
    }
};

}  // namespace

TEST_F(Stage90Play, TheBoyCarriedIntoTheLiftBehindTheBoxesGoesUpAndPasses) {
    Enter(90);
    MoveTheBoxesAway();
    CarryTo("1");
    EXPECT_EQ(Door(), "1");
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("xiaoming"), game->WorldPosition("1")),
              kNear);
    EXPECT_TRUE(game->IsActive("dianti"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.6));
}

// Let go beside him, he sits in the lift without a tap; in it he stays put, and a tap then
// calls the lift.
TEST_F(Stage90Play, InTheWorkingLiftHeStaysAndATapCallsIt) {
    Enter(90);
    MoveTheBoxesAway();
    CarryTo("1", 160);
    ASSERT_EQ(Door(), "1");
    EXPECT_FALSE(game->IsActive("yes"));
    const engine::Vec3 inLift = game->WorldPosition("xiaoming");
    // A drag that starts on him must leave both his parent and his position unchanged.
    game->driver().Drag(game->ScreenPoint("xiaoming"), {200, 1000});
    EXPECT_EQ(Door(), "1");
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("xiaoming"), inLift), kNear);
    ASSERT_TRUE(game->driver().Tap("xiaoming"));
    EXPECT_TRUE(game->IsActive("dianti"));
    EXPECT_TRUE(UntilPassDialog(0.6));
}

TEST_F(Stage90Play, OutOfServiceLiftsHoldHimButTapsDoNothingAndHeCanBeTakenOnAgain) {
    for (const char* door : {"2", "3"}) {
        SCOPED_TRACE(door);
        Enter(90);
        // The checks after the wait cover this tap too, so it must not pass either.
        ASSERT_TRUE(game->driver().Tap("xiaoming"));  // in the hall
        CarryTo(door);
        EXPECT_EQ(Door(), door);
        EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("xiaoming"),
                                         game->WorldPosition(door)),
                  kNear);
        ASSERT_TRUE(game->driver().Tap("xiaoming"));
        game->Seconds(1);
        EXPECT_FALSE(game->IsActive("yes"));
        EXPECT_FALSE(game->IsActive("dianti"));

        // He goes on from door 2 or 3 without entering the stage again, so the earlier taps must
        // not have locked anything.
        MoveTheBoxesAway();
        CarryTo("1");
        EXPECT_EQ(Door(), "1");
        EXPECT_TRUE(UntilPassDialog(0.6));
    }
}

TEST_F(Stage90Play, TheBoxesGoWhereverTheyAreDraggedAndDecideNothing) {
    Enter(90);
    const engine::Vec2 to{170, 1000};
    game->driver().Drag(game->ScreenPoint("zhixiang"), to);
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("zhixiang"), to), 1);
    // Dropped right on the boy, the boxes must neither give a verdict nor change his parent.
    game->driver().Drag(game->ScreenPoint("zhixiang"), game->ScreenPoint("xiaoming"));
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Door(), "Stage90Canvas");
}
