#include "stages/101-147/stage_133.h"
#include "stages_132_136_fixture.h"

using stages::Stage133;

namespace {

class Stage133Play : public Stages132To136 {
protected:
    int Shakes() { return Root<Stage133>()->num; }
    bool ApplesDown() { return game->IsActive("pingguo1") && game->IsActive("pingguo2"); }
};

}  // namespace

TEST_F(Stage133Play, TwoShakesBringTheApplesDownAndAnApplePasses) {
    Enter(133);
    EXPECT_FALSE(game->IsActive("pingguo1"));
    game->driver().Shake();
    EXPECT_EQ(Shakes(), 1);
    EXPECT_FALSE(game->IsActive("pingguo1")) << "one shake is not enough";
    game->Seconds(2.05);
    game->driver().Shake();
    EXPECT_TRUE(ApplesDown());
    ASSERT_TRUE(game->driver().Tap("pingguo2"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A shake within 2 s of the last is ignored; a third shake sets the count back to 1 with the
// apples left down, and a fourth shows them again.
TEST_F(Stage133Play, ShakesCountOnlyTwoSecondsApartAndGoRound) {
    Enter(133);
    game->driver().Shake();
    game->Seconds(1.5);
    game->driver().Shake();
    EXPECT_EQ(Shakes(), 1);
    EXPECT_FALSE(game->IsActive("pingguo1"));

    game->Seconds(0.6);
    game->driver().Shake();
    EXPECT_EQ(Shakes(), 2);
    EXPECT_TRUE(ApplesDown());
    game->Seconds(2.05);
    game->driver().Shake();
    EXPECT_EQ(Shakes(), 1);
    EXPECT_TRUE(ApplesDown());
    game->Seconds(2.05);
    game->driver().Shake();
    EXPECT_EQ(Shakes(), 2);
    EXPECT_TRUE(ApplesDown());
}

// Climbing the tree, also with the apples down, is a wrong try: they hang again and the count
// starts over; counted in the challenge only.
TEST_F(Stage133Play, ClimbingIsAWrongTryThatHangsTheApplesUpAgain) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(mode == Mode::Challenge ? "challenge" : "puzzle");
        Enter(133, mode);
        game->driver().Shake();
        game->Seconds(2.05);
        game->driver().Shake();
        ASSERT_TRUE(game->driver().Tap("pashu"));
        ExpectCrossThatGoes();
        EXPECT_FALSE(game->IsActive("pingguo1"));
        EXPECT_EQ(Shakes(), 0);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        game->Seconds(2.05);
        game->driver().Shake();
        game->Seconds(2.05);
        game->driver().Shake();
        EXPECT_TRUE(ApplesDown());
    }
}
