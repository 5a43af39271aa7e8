#include "stages/101-147/stage_119.h"
#include "stages_119_122_fixture.h"

using stages::Stage119;

namespace {

constexpr engine::Vec2 kPiece{-200, 230};
constexpr engine::Vec2 kHole{150, 230};
constexpr engine::Vec2 kChopsticks{0, -360};

class Stage119Play : public Stages119To122 {
protected:
    int Done() { return Root<Stage119>() ? Root<Stage119>()->num : -1; }
};

}  // namespace

// The switch counts half a second after its press, and once; the piece snaps into the hole;
// the noodle pulled long enough stops the chopsticks; the third task passes on the next frame.
TEST_F(Stage119Play, TheThreeTasksInAnyOrderPass) {
    Enter(119);
    ASSERT_TRUE(game->driver().Tap("kaiguan"));
    EXPECT_TRUE(game->IsActive("shandian"));
    game->Seconds(0.4);
    EXPECT_EQ(Done(), 0);
    game->Seconds(0.2);
    EXPECT_FALSE(game->IsActive("shandian"));
    EXPECT_TRUE(game->IsActive("dengliang"));
    EXPECT_EQ(Done(), 1);
    ASSERT_TRUE(game->driver().Tap("kaiguan"));
    game->Seconds(0.6);
    EXPECT_EQ(Done(), 1);

    ASSERT_TRUE(DragTo("kuaizi", kChopsticks + engine::Vec2{0, 260}));
    EXPECT_EQ(Done(), 2);
    const float stopped = CanvasOf("kuaizi").y;
    EXPECT_LT(stopped, kChopsticks.y + 230);
    ASSERT_TRUE(DragTo("kuaizi", {0, 200}));
    EXPECT_FLOAT_EQ(CanvasOf("kuaizi").y, stopped) << "the chopsticks stop for good";
    EXPECT_FALSE(game->IsActive("yes"));

    ASSERT_TRUE(DragTo("pintu", kHole + engine::Vec2{10, -10}));
    EXPECT_NEAR(CanvasOf("pintu").x, kHole.x, 0.5f);
    EXPECT_NEAR(CanvasOf("pintu").y, kHole.y, 0.5f);
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Dropped away from the hole the piece goes home; pulled down the chopsticks stay; neither counts.
TEST_F(Stage119Play, AMissedDropAndADownwardPullCountNothing) {
    Enter(119);
    ASSERT_TRUE(DragTo("pintu", {0, 0}));
    EXPECT_NEAR(CanvasOf("pintu").x, kPiece.x, 0.5f);
    EXPECT_NEAR(CanvasOf("pintu").y, kPiece.y, 0.5f);
    ASSERT_TRUE(DragTo("kuaizi", kChopsticks + engine::Vec2{0, -150}));
    EXPECT_NEAR(CanvasOf("kuaizi").y, kChopsticks.y, 0.5f);
    EXPECT_EQ(Done(), 0);
    game->Seconds(2);
    EXPECT_FALSE(game->IsActive("yes"));
}
