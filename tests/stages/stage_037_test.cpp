/*
 * Feeds tilt readings to the stage and checks that it pours and passes when y reaches 1.5, not for
 * a phone at rest in any of the poses tried. One frame at that value is enough, and the desktop's
 * shake gets there too.
 */
#include "engine/gestures.h"
#include "engine/math.h"
#include "stage_play.h"

using engine::Vec3;

namespace {

class Stage37Play : public StagePlay {};

}  // namespace

TEST_F(Stage37Play, UprightFlatOrEvenUpsideDownAtRestThePhonePoursNothing) {
    Enter(37);
    // Lying upside down at rest reads y 1; the last reading, 1.49, is just under the 1.5 that
    // pours.
    for (Vec3 held : {engine::gestures::kUpright, Vec3{0, 0, -1}, Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                      Vec3{0, 1.49f, 0}}) {
        SCOPED_TRACE(held.y);
        game->driver().Tilt(held);
        game->Seconds(1.5);
        EXPECT_TRUE(game->IsActive("image"));
        EXPECT_FALSE(game->IsActive("image1"));
        EXPECT_FALSE(game->IsActive("yes"));
    }
    EXPECT_FALSE(PassDialogOpen());
}

TEST_F(Stage37Play, AJerkUpsideDownPoursInThatFrameAndPassesASecondLater) {
    Enter(37);
    game->driver().Tilt({0, 1.5f, 0});  // one frame
    EXPECT_FALSE(game->IsActive("image"));
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_TRUE(game->IsActive("yes"));
    // Back upright, the pour must still lead to the pass, between 0.9 and 1.1 s later.
    game->driver().Tilt(engine::gestures::kUpright);
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
    EXPECT_EQ(game->SoundsStarted("pass"), 1) << "passed once";
}

TEST_F(Stage37Play, TheShakeOfTheDesktopReachesTheJerk) {
    Enter(37);
    game->driver().Shake();
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
