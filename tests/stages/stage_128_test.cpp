#include "stages_127_131_fixture.h"

namespace {

class Stage128Play : public Stages127To131 {
protected:
    void Left(int presses = 1) {
        for (int i = 0; i < presses; ++i) ASSERT_TRUE(game->driver().Tap("Left"));
    }
    void Right(int presses = 1) {
        for (int i = 0; i < presses; ++i) ASSERT_TRUE(game->driver().Tap("Right"));
    }
    float PasserByX() { return game->WorldPosition("PeoPle").x; }
    float OwnerX() { return game->WorldPosition("PeoPleGame").x; }
};

}  // namespace

// Ten steps of 0.02 come to 0.19999997 in single precision, short of 0.2: the eleventh steps
// aside. Then the owner walks to the puppy, and afterwards neither button does anything.
TEST_F(Stage128Play, PressingLeftAgainAndAgainBringsTheOwnerToThePuppy) {
    Enter(128);
    const float start = PasserByX();
    const float owner = OwnerX();
    Left(10);
    EXPECT_FLOAT_EQ(start - PasserByX(), 0.19999997f);
    EXPECT_FALSE(game->IsActive("picture3"));
    EXPECT_FLOAT_EQ(OwnerX(), owner);

    Left();
    EXPECT_TRUE(game->IsActive("picture3"));
    EXPECT_FALSE(game->IsActive("picture1"));
    EXPECT_LT(OwnerX(), owner) << "the owner's first step comes with the press that stepped aside";
    Right();
    EXPECT_FLOAT_EQ(start - PasserByX(), 0.21999997f) << "the right button is dead now";

    for (int i = 0; i < 6 && !game->IsActive("yes"); ++i) Left();
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("Dog2"));
    EXPECT_FALSE(game->IsActive("Dog1"));
    EXPECT_GE(owner - OwnerX(), 0.2f);
    const float done = OwnerX();
    Left();
    Right();
    EXPECT_FLOAT_EQ(OwnerX(), done);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Holding the button walks every frame.
TEST_F(Stage128Play, HoldingLeftWalksToo) {
    Enter(128);
    ASSERT_TRUE(game->driver().Hold("Left", 1.0));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Three steps right reach 0.6; the fourth knocks the owner over. During the delay the right
// button is dead while left steps still walk; the reset puts the passer-by back.
TEST_F(Stage128Play, WalkingRightTooFarIsAWrongTry) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(ModeName(mode));
        Enter(128, mode);
        const float start = PasserByX();
        Right(3);
        EXPECT_FALSE(game->IsActive("rong"));
        Right();
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("picture2"));
        EXPECT_FALSE(game->IsActive("picture1"));
        EXPECT_NEAR(PasserByX() - start, 0.8f, 1e-5f);
        Right();
        Left();
        EXPECT_NEAR(PasserByX() - start, 0.78f, 1e-5f);

        game->Seconds(0.8);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("picture1"));
        EXPECT_FALSE(game->IsActive("picture2"));
        EXPECT_FLOAT_EQ(PasserByX(), start);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        ASSERT_TRUE(game->driver().Hold("Left", 1.0));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}
