#include "stages/051-100/stage_062.h"
#include "stages_061_063_fixture.h"

namespace {

constexpr engine::Vec2 kPhone{-110, 20};
constexpr engine::Vec2 kTable{-110, -300};

class Stage62Play : public Stages61To63 {
protected:
    float HammerTurn() {
        engine::Object* hammer = game->Find("chuizi");
        return hammer ? hammer->transform().eulerAngles().z : -1;
    }

    stages::Stage62* Hammer() {
        engine::Object* hammer = game->Find("chuizi");
        return hammer ? hammer->GetComponent<stages::Stage62>() : nullptr;
    }

    // The hammer out of the toolbox and laid on the phone.
    void HammerOnPhone() {
        ASSERT_FALSE(game->IsActive("chuizi"));
        ASSERT_TRUE(game->driver().Tap("gongjuxiang"));
        ASSERT_TRUE(game->IsActive("chuizi"));
        ASSERT_TRUE(DragTo("chuizi", kPhone));
    }

    // A strike: down over half a second, up again over a fifth.
    void Strike() {
        ASSERT_TRUE(game->driver().Tap("chuizi"));
        game->Seconds(0.45);
        EXPECT_NEAR(HammerTurn(), 90, 2);
        game->Seconds(0.3);
        EXPECT_NEAR(HammerTurn(), 0, 1);
    }
};

}  // namespace

TEST_F(Stage62Play, TheToolboxGivesOutTheHammerOnce) {
    Enter(62);
    ASSERT_TRUE(game->driver().Tap("gongjuxiang"));
    EXPECT_TRUE(game->IsActive("chuizi"));
    EXPECT_FALSE(game->IsActive("gongjuxiang"));
}

// After the drag the first tap only gets the hammer ready; then three strikes, however far
// apart, break the phone and pass. A tap during a strike does not strike again.
TEST_F(Stage62Play, ThreeStrikesOnThePhoneBreakItAndPass) {
    Enter(62);
    HammerOnPhone();
    ASSERT_TRUE(game->driver().Tap("chuizi"));
    game->Seconds(0.3);
    EXPECT_NEAR(HammerTurn(), 0, 1e-3f) << "the first tap after a drag";

    ASSERT_TRUE(game->driver().Tap("chuizi"));
    game->Seconds(0.2);
    EXPECT_GT(HammerTurn(), 10);
    ASSERT_TRUE(game->driver().Tap("chuizi"));  // mid-strike
    game->Seconds(0.55);
    ASSERT_NE(Hammer(), nullptr);
    EXPECT_EQ(Hammer()->num, 1);

    Strike();
    game->Seconds(3);
    EXPECT_FALSE(game->IsActive("suiping"));
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Tap("chuizi"));
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("yes"));
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("suiping"));
    game->Seconds(0.45);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.1));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}

TEST_F(Stage62Play, TapsWithTheHammerAwayFromThePhoneDoNothing) {
    Enter(62);
    ASSERT_TRUE(game->driver().Tap("gongjuxiang"));
    ASSERT_TRUE(DragTo("chuizi", kTable));
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(game->driver().Tap("chuizi"));
        game->Seconds(0.3);
        EXPECT_NEAR(HammerTurn(), 0, 1e-3f);
    }
    EXPECT_EQ(Hammer()->num, 0);

    // Carried onto the phone, it strikes after one tap to get ready.
    ASSERT_TRUE(DragTo("chuizi", kPhone));
    ASSERT_TRUE(game->driver().Tap("chuizi"));
    for (int strike = 0; strike < 3; ++strike) Strike();
    EXPECT_TRUE(UntilPassDialog(0.6));
}
