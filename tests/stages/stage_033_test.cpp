#include "stages/001-050/stage_033.h"

#include "stages_031_035_fixture.h"

namespace {

class Stage33Play : public Stages31To35 {
protected:
    int Rings() { return game->Find("doorbell")->GetComponent<stages::Stage33>()->num; }
};

}  // namespace

TEST_F(Stage33Play, ThePosterSlidesOffTheBellAndTheFifthRingPassesOnce) {
    Enter(33);
    // Covered, a tap reaches the poster, not the bell.
    ASSERT_TRUE(game->driver().Tap("poster"));
    EXPECT_EQ(Rings(), 0);

    // The poster follows the finger up, keeping its x.
    const engine::Vec3 start = game->WorldPosition("poster");
    game->driver().Drag(game->ScreenPoint("poster"), ScreenOf({start.x - 1, start.y + 2.5f, 0}));
    const engine::Vec3 moved = game->WorldPosition("poster");
    EXPECT_FLOAT_EQ(moved.x, start.x);
    EXPECT_NEAR(moved.y, start.y + 2.5f, 0.05f);

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(game->driver().Tap("doorbell"));
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("obj2"));

    ASSERT_TRUE(game->driver().Tap("doorbell"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("obj2"));
    // Later rings still count, without a second pass.
    ASSERT_TRUE(game->driver().Tap("doorbell"));
    EXPECT_EQ(Rings(), 6);
    ASSERT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}
