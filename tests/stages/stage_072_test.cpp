/*
 * Plays stage 72 and checks that its button passes only once a shake has swapped "gam1" for
 * "gam2", and how large a jump in the accelerometer counts as a shake.
 */
#include "engine/gestures.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage72Play : public StagePlay {};

}  // namespace

TEST_F(Stage72Play, BeforeAShakeTheButtonDoesNothingAndFailsNothing) {
    Enter(72, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("Enterr"));
    // The checks below are for things that must not appear, so time has to pass first or a late
    // verdict or dialog would be missed.
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(game->IsActive("gam1"));
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}

TEST_F(Stage72Play, AShakeDropsTheAppleAndThenTheButtonPasses) {
    Enter(72);
    game->driver().Shake();
    EXPECT_FALSE(game->IsActive("gam1"));
    EXPECT_TRUE(game->IsActive("gam2"));
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Tap("Enterr"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The rise of the accelerometer's y from one frame to the next must reach 1.3.
TEST_F(Stage72Play, ARiseOfExactly1Point3ShakesAndOneOf1Point29DoesNot) {
    struct Rise {
        float to;  // from upright (-1) in one frame
        bool shakes;
    };
    // From -1, 0.29 is a rise of 1.29 and 0.3 one of 1.3, so the two cases sit on either side of
    // the limit.
    for (const Rise rise : {Rise{0.29f, false}, Rise{0.3f, true}}) {
        SCOPED_TRACE(rise.to);
        Enter(72);
        game->driver().Tilt(engine::gestures::kUpright);
        game->driver().Tilt({0, rise.to, 0});
        // The checks come after this return, so the 0.29 case also proves that tilting back does
        // not shake.
        game->driver().Tilt(engine::gestures::kUpright, 1);  // slowly back
        EXPECT_EQ(game->IsActive("gam2"), rise.shakes);
        EXPECT_EQ(game->IsActive("gam1"), !rise.shakes);
    }
}
