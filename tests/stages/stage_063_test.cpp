#include "stages_061_063_fixture.h"

namespace {

class Stage63Play : public Stages61To63 {
protected:
    float ThiefX() { return game->Find("image3")->transform().localPosition().x; }
};

}  // namespace

// The thief himself cannot be chased off; the sleeping dog, woken by a tap, barks him away.
// The tick pops half a second after the tap, as he starts to run.
TEST_F(Stage63Play, TheDogWokenByATapChasesTheThiefOffAndPasses) {
    Enter(63);
    ASSERT_TRUE(game->driver().Tap("image2"));
    game->Seconds(0.6);
    EXPECT_TRUE(game->IsActive("image2"));
    EXPECT_FALSE(game->IsActive("yes"));

    ASSERT_TRUE(game->driver().Tap("gou"));
    for (const char* gone : {"image", "image2", "image4"}) EXPECT_FALSE(game->IsActive(gone)) << gone;
    for (const char* shown : {"image1", "image3", "image5"}) EXPECT_TRUE(game->IsActive(shown)) << shown;
    const float start = ThiefX();
    game->Seconds(0.45);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FLOAT_EQ(ThiefX(), start);
    game->Seconds(0.1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_LT(ThiefX(), start);
    game->Seconds(0.5);
    EXPECT_FLOAT_EQ(ThiefX(), -780);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.5));
}

// Nothing locks the tap: a second one pops the tick again and schedules the pass again, which
// waits while the dialog holds time still.
TEST_F(Stage63Play, ASecondTapRepeatsEverythingAndTheDialogOpensOnce) {
    Enter(63);
    ASSERT_TRUE(game->driver().Tap("gou"));
    game->Seconds(0.3);
    ASSERT_TRUE(game->driver().Tap("gou"));
    game->Seconds(0.6);
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1));
    game->Seconds(2);
    EXPECT_TRUE(PassDialogOpen());
}
