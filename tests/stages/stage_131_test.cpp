#include <cmath>

#include "stages/101-147/stage_131.h"
#include "stages_127_131_fixture.h"

using stages::Stage131;

namespace {

constexpr engine::Vec2 kCloud{360, 560};   // screen pixels: the cloud's centre
constexpr engine::Vec2 kBeside{100, 900};  // the sky beside the cloud
constexpr engine::Vec2 kNowhere{360, 1150};  // below the sky, where nothing takes a press

engine::Vec2 Right(float d) { return {kCloud.x + d, kCloud.y}; }
engine::Vec2 Left(float d) { return {kCloud.x - d, kCloud.y}; }

class Stage131Play : public Stages127To131 {
protected:
    float CloudScale() {
        engine::Object* cloud = game->Find("wuyun");
        return cloud ? cloud->transform().localScale().x : -1;
    }
    // Both fingers pressed on the cloud `apart` pixels apart, then brought to `to` apart.
    void PinchTo(float apart, float to) {
        FingerDown(0, Right(apart / 2));
        FingerDown(1, Left(apart / 2));
        FingerMove(0, Right(to / 2));
        FingerMove(1, Left(to / 2));
    }
    void LiftBoth(float at) {
        FingerUp(1, Left(at / 2));
        FingerUp(0, Right(at / 2));
    }
};

}  // namespace

// Pinched under half its size the cloud is gone and the sun beneath passes; lifting the
// fingers or tapping the sky then does nothing.
TEST_F(Stage131Play, PinchingTheCloudAwayUncoversTheSun) {
    Enter(131);
    ASSERT_TRUE(game->driver().Tap("taiyang"));
    EXPECT_FALSE(game->IsActive("yes")) << "the cloud covers the sun";
    game->driver().Pinch(kCloud, 300, 60);
    EXPECT_FALSE(game->IsActive("wuyun"));
    EXPECT_FALSE(game->IsActive("rong"));
    game->driver().Tap(kBeside);
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    ASSERT_TRUE(game->driver().Tap("taiyang"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Two fingers with fewer than two presses counted on the cloud do nothing.
TEST_F(Stage131Play, OnlyTwoPressesOnTheCloudStartAPinch) {
    Enter(131);
    FingerDown(1, kNowhere);
    FingerDown(0, Right(150));
    FingerMove(0, Right(10));
    EXPECT_FLOAT_EQ(CloudScale(), 1);
    FingerUp(0, Right(10));
    FingerUp(1, kNowhere);
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(game->IsActive("wuyun"));
}

// Lifting a finger at 0.6 is one wrong try: the cloud keeps its size until "Rong" sets it
// back. A tap beside the cloud is another. Both count in the challenge, once each.
TEST_F(Stage131Play, LiftingTooSoonOrTappingBesideIsAWrongTry) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(ModeName(mode));
        Enter(131, mode);
        PinchTo(300, 180);
        EXPECT_NEAR(CloudScale(), 0.6f, 1e-4f);
        FingerUp(1, Left(90));
        game->Frames(1);
        EXPECT_TRUE(game->IsActive("rong"));
        FingerUp(0, Right(90));
        EXPECT_NEAR(CloudScale(), 0.6f, 1e-4f);
        game->Seconds(0.8);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_FLOAT_EQ(CloudScale(), 1);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        game->driver().Tap(kBeside);
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.85);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 2 : 0);

        game->driver().Pinch(kCloud, 300, 60);
        ASSERT_TRUE(game->driver().Tap("taiyang"));
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(game->SoundsStarted("fail"), 2);
    }
}

// Both fingers on one pixel have no distance to compare with: the frames are skipped (no 0/0
// scale) until they part, and the pinch is measured from there.
TEST_F(Stage131Play, FingersOnOnePixelWaitUntilTheyPart) {
    Enter(131);
    FingerDown(0, kCloud);
    FingerDown(1, kCloud);
    game->Frames(3);
    auto* stage = Root<Stage131>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(std::isfinite(stage->scale));
    EXPECT_FLOAT_EQ(CloudScale(), 1);
    EXPECT_TRUE(game->IsActive("wuyun"));

    FingerMove(1, Left(200));
    EXPECT_FLOAT_EQ(stage->dis1, 200);
    EXPECT_FLOAT_EQ(CloudScale(), 1);
    FingerMove(1, Left(80));
    EXPECT_FALSE(game->IsActive("wuyun"));
    LiftBoth(0);
    ASSERT_TRUE(game->driver().Tap("taiyang"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}
