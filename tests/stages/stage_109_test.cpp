/*
 * Drives stage 109 with faked shakes and tilts, stepping frames after them so that the stage can
 * react. One test covers the wait between shakes, the other the smallest rise that counts as one.
 */
#include "engine/gestures.h"
#include "stage_play.h"

namespace {

class Stage109Play : public StagePlay {};

}  // namespace

TEST_F(Stage109Play, TwoShakesTwoSecondsApartDropTheAppleAndPass) {
    Enter(109);
    EXPECT_TRUE(game->IsActive("tupian0"));
    game->driver().Shake();
    game->Frames(2);
    EXPECT_TRUE(game->IsActive("tupian1"));
    game->Seconds(1);
    game->driver().Shake();
    game->Frames(2);
    EXPECT_TRUE(game->IsActive("tupian1")) << "a shake within two seconds is ignored";
    // This makes 2.1 s since the first shake but 1.1 s since the ignored one, so an ignored shake
    // doesn't restart the wait.
    game->Seconds(1.1);
    game->driver().Shake();
    game->Frames(2);
    EXPECT_TRUE(game->IsActive("tupian2"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage109Play, ARiseBelowOneAndAHalfIsNoShake) {
    // Upright reads -1 on y, so a peak of 0.49 is a rise of 1.49 and 0.5 is one of exactly 1.5,
    // which counts.
    for (auto [peak, shaken] : {std::pair{0.49f, false}, std::pair{0.5f, true}}) {
        SCOPED_TRACE(peak);
        Enter(109);
        game->driver().Tilt(engine::gestures::kUpright);
        game->Frames(2);
        game->driver().Tilt({0, peak, 0});
        game->Frames(2);
        EXPECT_EQ(game->IsActive("tupian1"), shaken);
    }
}
