#include "stages_132_136_fixture.h"

namespace {

class Stage134Play : public Stages132To136 {
protected:
    engine::Vec3 Car() { return game->WorldPosition("qiche"); }
    // Drags the car by its centre and lets go at `to` (screen pixels).
    void DragCarTo(engine::Vec2 to) { game->driver().DragPath({game->ScreenPoint("qiche"), to}); }
    void Nudge(const char* button, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap(button));
    }
};

}  // namespace

TEST_F(Stage134Play, DraggingTheCarIntoTheEmptyBayPasses) {
    Enter(134);
    DragCarTo(game->ScreenPoint("chewei"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Let go anywhere but the bay (a plain tap included) the car is judged wrong; it goes back to
// its start when the cross goes, and the try counts in the challenge.
TEST_F(Stage134Play, LettingGoAnywhereElseIsAWrongTryThatPutsTheCarBack) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (const char* where : {"tap", "road", "che1"}) {
            SCOPED_TRACE(std::string(where) + (mode == Mode::Challenge ? " challenge" : ""));
            Enter(134, mode);
            const engine::Vec3 start = Car();
            if (std::string_view(where) == "tap") {
                ASSERT_TRUE(game->driver().Tap("qiche"));
            } else if (std::string_view(where) == "road") {
                DragCarTo(AtCanvas({200, -150}));
            } else {
                DragCarTo(game->ScreenPoint(where));
            }
            ExpectCrossThatGoes();
            EXPECT_NEAR(engine::Vec3::Distance(Car(), start), 0, 1e-4f);
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
            DragCarTo(game->ScreenPoint("chewei"));
            EXPECT_TRUE(UntilPassDialog(1.2));
        }
    }
}

// The buttons move the car two pixels a press; pushed onto the arrow it drives on by itself
// into the parked car ahead, and pushed into the cone it is judged at once: both wrong tries.
// The buttons do nothing while a verdict is pending.
TEST_F(Stage134Play, NudgedIntoAnythingButTheArrowTheCarIsJudgedAtOnce) {
    Enter(134, Mode::Challenge);
    const engine::Vec3 start = Car();
    Nudge("you", 5);
    EXPECT_NEAR(Car().x - start.x, 0.1f, 1e-4f);
    Nudge("zuo", 5);
    EXPECT_NEAR(Car().x, start.x, 1e-4f);

    Nudge("shang", 14);
    EXPECT_TRUE(game->StepUntil([&] { return game->IsActive("rong"); }, 1)) << "into che2";
    const engine::Vec3 crashed = Car();
    EXPECT_GT(crashed.y, start.y + 2);
    Nudge("zuo", 3);
    EXPECT_EQ(Car().x, crashed.x) << "no nudging while the verdict is pending";
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_NEAR(engine::Vec3::Distance(Car(), start), 0, 1e-4f);
    game->Frames(5);
    EXPECT_NEAR(engine::Vec3::Distance(Car(), start), 0, 1e-4f) << "it no longer drives on";

    Nudge("zuo", 25);
    EXPECT_TRUE(game->IsActive("rong")) << "into the cone";
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2);
}
