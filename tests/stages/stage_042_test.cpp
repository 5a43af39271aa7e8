/*
 * Plays stage 42: two taps fit the wheels, a drag onto a road end sets the car off, and from then
 * on it drives by itself until the pass dialog stops time. Drive measures that motion as the
 * change in world position while no input is given.
 */
#include "stage_play.h"

namespace {

class Stage42Play : public StagePlay {
protected:
    // Needed before any drag of the car, which stays at home with fewer than two wheels.
    void FitWheels() {
        ASSERT_TRUE(game->driver().Tap("lunzi1"));
        ASSERT_TRUE(game->driver().Tap("lunzi2"));
    }
    // How far the car drives on its own in `seconds`.
    engine::Vec3 Drive(double seconds) {
        const engine::Vec3 from = game->WorldPosition("car");
        game->Seconds(seconds);
        return game->WorldPosition("car") - from;
    }
};

}  // namespace

TEST_F(Stage42Play, WithBothWheelsOnTheCarDrivesOffThroughARoadEnd) {
    Enter(42);
    const engine::Vec3 home = game->WorldPosition("car");
    ASSERT_TRUE(game->driver().Tap("lunzi1"));
    EXPECT_TRUE(game->IsActive("lunzi1Wheel"));
    ASSERT_TRUE(game->driver().Drag("car", "right"));
    EXPECT_EQ(game->WorldPosition("car"), home) << "one wheel is not enough";

    ASSERT_TRUE(game->driver().Tap("lunzi2"));
    ASSERT_TRUE(game->driver().Drag("car", "right"));
    EXPECT_TRUE(game->IsActive("image3"));
    // At about 3 units a second the car covers 0.9 in this time.
    EXPECT_GT(Drive(0.3).x, 0.8f);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Drive(0.3), engine::Vec3()) << "it stands while the pass dialog holds the time";
}

TEST_F(Stage42Play, EachRoadEndSendsTheCarItsWay) {
    struct Case {
        const char* end;
        engine::Vec3 direction;
    };
    for (const Case& c : {Case{"left", {-1, 0, 0}}, Case{"right", {1, 0, 0}},
                          Case{"top", {0, 1, 0}}, Case{"down", {0, -1, 0}}}) {
        SCOPED_TRACE(c.end);
        // Entering anew for each end matters, since an end entered earlier would still be
        // remembered.
        Enter(42);
        FitWheels();
        ASSERT_TRUE(game->driver().Drag("car", c.end));
        // 0.2 s at 3 units a second gives 0.6; comparing whole vectors also rules out drift along
        // the other axis.
        EXPECT_LT(engine::Vec3::Distance(Drive(0.2), c.direction * 0.6f), 0.05f);
    }
}

// The road ends entered are remembered: the left one, once entered, wins over the right.
TEST_F(Stage42Play, TheLeftEndWinsOverTheRight) {
    Enter(42);
    FitWheels();
    ASSERT_TRUE(game->driver().Drag("car", "right"));
    // Makes sure the car is already heading right, so that the later move left is a real change of
    // direction.
    ASSERT_GT(Drive(0.1).x, 0);
    ASSERT_TRUE(game->driver().Drag("car", "left"));
    EXPECT_LT(Drive(0.2).x, -0.5f);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
