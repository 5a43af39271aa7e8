#include "stages_123_126_fixture.h"

namespace {

class Stage123Play : public Stages123To126 {};

}  // namespace

// The apple shows only while the phone is upside down; naming it passes, and from then on the
// picture no longer follows the tilt.
TEST_F(Stage123Play, TheAppleShowsUpsideDownAndNamingItPasses) {
    Enter(123);
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("obj"));
    game->driver().Tilt(kUpsideDown, 0.3);
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("obj"));
    game->driver().Tilt(kUpright, 0.3);
    game->Frames(1);
    EXPECT_FALSE(game->IsActive("obj"));

    ASSERT_TRUE(game->driver().Tap("pingguo"));
    EXPECT_TRUE(game->IsActive("game1"));
    game->driver().Tilt(kUpsideDown, 0.3);
    game->Frames(1);
    EXPECT_FALSE(game->IsActive("obj")) << "nothing re-arms the tilt after the right answer";
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The wrong answer freezes the picture as it is (here shown) until the wrong try is over 0.8 s
// later; it counts in the challenge, and then the picture follows the tilt again.
TEST_F(Stage123Play, AWrongAnswerFreezesThePictureUntilTheWrongTryIsOver) {
    Enter(123, Mode::Challenge);
    game->driver().Tilt(kUpsideDown, 0.3);
    game->Frames(1);
    ASSERT_TRUE(game->driver().Tap("xiangjiao"));
    EXPECT_TRUE(game->IsActive("game2"));
    game->driver().Tilt(kUpright, 0.3);
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("obj"));
    EXPECT_EQ(Rongtime(), 0);

    game->Seconds(0.6);
    EXPECT_FALSE(game->IsActive("game2"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_FALSE(game->IsActive("obj"));

    ASSERT_TRUE(game->driver().Tap("pingguo"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 1);
}
