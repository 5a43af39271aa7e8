#include "stages_119_122_fixture.h"

namespace {

constexpr engine::Vec2 kCurtain{0, -60};

class Stage122Play : public Stages119To122 {};

}  // namespace

// The curtain follows the finger sideways only, stays where it is let go, and uncovers 16.
TEST_F(Stage122Play, SlidingTheCurtainUncoversTheAnswer) {
    Enter(122);
    game->driver().Tap(AtCanvas({160, -60}));  // on the curtain, over 16
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("yes")) << "16 is hidden under the curtain";
    ASSERT_TRUE(DragTo("chuanglian", kCurtain + engine::Vec2{-400, 150}));
    EXPECT_NEAR(CanvasOf("chuanglian").x, -400, 2);
    EXPECT_NEAR(CanvasOf("chuanglian").y, kCurtain.y, 0.5f);
    game->Seconds(1);
    EXPECT_NEAR(CanvasOf("chuanglian").x, -400, 2);
    ASSERT_TRUE(game->driver().Tap("daan16"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The wrong answer shows the cross, counts in the challenge and slides the curtain back 0.8 s
// later.
TEST_F(Stage122Play, TheWrongAnswerSlidesTheCurtainBack) {
    Enter(122, Mode::Challenge);
    ASSERT_TRUE(DragTo("chuanglian", kCurtain + engine::Vec2{400, 0}));
    ASSERT_TRUE(game->driver().Tap("daan18"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.7);
    EXPECT_NEAR(CanvasOf("chuanglian").x, 400, 2);
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_NEAR(CanvasOf("chuanglian").x, kCurtain.x, 0.5f);
    EXPECT_EQ(Rongtime(), 1);
}
