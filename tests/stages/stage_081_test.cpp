#include "stages_080_084_fixture.h"

namespace {

class Stage81Play : public Stage80To84Play {
protected:
    engine::Vec2 Lock(int i) { return game->ScreenPoint(i == 0 ? "suo1" : "suo2"); }
};

}  // namespace

// Both locks held together open the chest and pass, whichever is pressed first.
TEST_F(Stage81Play, BothLocksHeldTogetherPassInEitherOrder) {
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        Enter(81);
        const int second = 1 - first;
        Down(0, Lock(first));
        game->Seconds(0.3);
        EXPECT_FALSE(game->IsActive("yes"));
        Down(1, Lock(second));
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(game->IsActive("image1"));
        Up(1, Lock(second));
        Up(0, Lock(first));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// One lock let go before the other is pressed opens nothing; the stage has no wrong outcome
// and the two held together still pass.
TEST_F(Stage81Play, OneLockAtATimeOpensNothing) {
    Enter(81, Mode::Challenge);
    for (int i : {0, 1, 0}) {
        Down(0, Lock(i));
        Up(0, Lock(i));
    }
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("image1"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_EQ(Rongtime(), 0);

    Down(0, Lock(1));
    Down(1, Lock(0));
    EXPECT_TRUE(game->IsActive("yes"));
}

// The pass happens once: holding both again later pops no second tick.
TEST_F(Stage81Play, ThePassHappensOnce) {
    Enter(81);
    for (int round = 0; round < 2; ++round) {
        Down(0, Lock(0));
        Down(1, Lock(1));
        Up(1, Lock(1));
        Up(0, Lock(0));
    }
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
