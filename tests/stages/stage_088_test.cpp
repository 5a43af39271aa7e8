#include "engine/gestures.h"
#include "engine/math.h"
#include "stages_085_089_fixture.h"

using engine::Vec3;

namespace {

using Stage88Play = Stage85To89Play;

}  // namespace

// Turned over slowly, the phone passes once it reads y 0.7 or more, and only once however long
// it stays upside down.
TEST_F(Stage88Play, HeldUpsideDownThePhonePassesOnce) {
    for (float y : {0.7f, 1.0f}) {
        SCOPED_TRACE(y);
        Enter(88);
        game->driver().Tilt({0, y, 0}, 0.5);
        EXPECT_TRUE(game->IsActive("image"));
        EXPECT_TRUE(UntilPassDialog(1.2));
        game->Seconds(1);
        EXPECT_EQ(game->SoundsStarted("pass"), 1);
    }
}

// Upright, flat, on its side or tipped just short of 0.7, the phone never passes.
TEST_F(Stage88Play, ShortOfUpsideDownNothingHappens) {
    Enter(88);
    for (Vec3 held :
         {engine::gestures::kUpright, Vec3{0, 0, -1}, Vec3{-1, 0, 0}, Vec3{0, 0.69f, -0.72f}}) {
        SCOPED_TRACE(held.y);
        game->driver().Tilt(held, 0.3);
        game->Seconds(1.5);
        EXPECT_FALSE(game->IsActive("image"));
    }
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_EQ(game->SoundsStarted("pass"), 0);
}
