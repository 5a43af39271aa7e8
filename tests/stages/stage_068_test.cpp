#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "stage_play.h"
#include "stages/051-100/stage_068.h"

using stages::Stage68;

namespace {

// World heights of the floors (the shaft's canvas y plus each floor's, in units).
constexpr float kFloor1 = -4.9f;
constexpr float kFloor2 = -2.7f;
constexpr float kFloor4 = 1.7f;

class Stage68Play : public StagePlay {
protected:
    // Drags the car by `dy` screen pixels (negative: up), lets it go and waits for the snap and
    // the floor display.
    void Lift(float dy) {
        const engine::Vec2 from = game->ScreenPoint("car");
        game->driver().Drag(from, from + engine::Vec2{0, dy});
        game->Seconds(0.25);
    }

    float CarY() { return game->WorldPosition("car").y; }

    // The floor the display shows; 0 when it shows none or several.
    int Shown() {
        int shown = 0;
        for (int floor = 1; floor <= 4; ++floor) {
            if (!game->IsActive("xianshi" + std::to_string(floor))) continue;
            if (shown) return 0;
            shown = floor;
        }
        return shown;
    }
};

}  // namespace

TEST_F(Stage68Play, ThreeLiftsReachTheTopFloorAndTheDoorOpensHome) {
    Enter(68);
    EXPECT_EQ(Shown(), 1);
    for (int floor = 2; floor <= 4; ++floor) {
        ASSERT_TRUE(game->driver().Tap("door"));  // not there yet: nothing
        EXPECT_FALSE(game->IsActive("yes"));
        Lift(-150);
        EXPECT_EQ(Shown(), floor);
    }
    EXPECT_NEAR(CarY(), kFloor4, 1e-3f);
    ASSERT_TRUE(game->driver().Tap("door"));
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.6);
    EXPECT_NEAR(game->Find("door")->transform().localPosition().x, Stage68::kDoorOpenX, 1e-3f);
    EXPECT_TRUE(UntilPassDialog(0.6));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Let go at or below the start, the car stays where it was let go and reaches no floor. Above
// the start, however low, it snaps to the next floor, and once at the top back to the top; after
// the pass the display no longer changes.
TEST_F(Stage68Play, OnlyALiftAboveTheStartCountsAndTheTopIsTheLastFloor) {
    Enter(68);
    Lift(60);
    EXPECT_NEAR(CarY(), kFloor1 - 0.6f, 0.05f);
    EXPECT_EQ(Shown(), 1);
    Lift(-160);  // from below the start to just above it
    EXPECT_NEAR(CarY(), kFloor2, 1e-3f);
    EXPECT_EQ(Shown(), 2);

    Lift(-100);
    Lift(-100);
    ASSERT_EQ(Shown(), 4);
    Lift(300);  // down to the second floor's height, still above the start
    EXPECT_NEAR(CarY(), kFloor4, 1e-3f);
    EXPECT_EQ(Shown(), 4);

    ASSERT_TRUE(game->driver().Tap("door"));
    Lift(300);
    EXPECT_EQ(Shown(), 4);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A shaft holding fewer markers than floors: the car stays where it is let go past the last
// one, the shortage is logged once, and the three lifts still open the door.
TEST_F(Stage68Play, AShaftShortOfMarkersIsLoggedOnceAndStillPasses) {
    Enter(68);
    Stage68* car = game->Find("car")->GetComponent<Stage68>();
    ASSERT_NE(car, nullptr);
    car->vec.resize(1);
    engine::log::Capture log;
    Lift(-150);
    EXPECT_NEAR(CarY(), kFloor2, 1e-3f);
    Lift(-150);
    const float letGo = CarY();
    EXPECT_NEAR(letGo, kFloor2 + 1.5f, 0.05f);
    Lift(-150);
    EXPECT_EQ(Shown(), 4);
    int warnings = 0;
    for (const auto& entry : log.entries())
        if (entry.text.find("Stage68") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    ASSERT_TRUE(game->driver().Tap("door"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
