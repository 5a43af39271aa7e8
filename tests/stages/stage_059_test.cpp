#include "stages/051-100/stage_059.h"
#include "stages_056_060_fixture.h"

namespace {

using Stage59Play = Stage56To60Play;

}  // namespace

TEST_F(Stage59Play, TheWaterPassesAndItsRingStays) {
    Enter(59);
    ASSERT_TRUE(game->driver().Tap("shui"));
    EXPECT_TRUE(game->IsActive("dui"));
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_TRUE(game->IsActive("dui"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// A wrong option counts as it is tapped, so a player who leaves before the cross shows has
// still spent the try; the cross shows a frame later and goes a second after that, with the
// option's ring.
TEST_F(Stage59Play, AWrongOptionCountsAtOnceAndItsCrossFollowsAFrameLater) {
    for (Mode mode : {Mode::Challenge, Mode::Puzzle}) {
        Enter(59, mode);
        ASSERT_TRUE(game->driver().Tap("yifu"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        EXPECT_TRUE(game->IsActive("quan1"));
        EXPECT_FALSE(game->IsActive("image2"));
        EXPECT_EQ(game->SoundsStarted("fail"), 0);
        game->Frames(1);
        EXPECT_TRUE(game->IsActive("image2"));
        EXPECT_EQ(game->SoundsStarted("fail"), 1);
        game->Seconds(0.95);
        EXPECT_TRUE(game->IsActive("image2"));
        game->Seconds(0.1);
        EXPECT_FALSE(game->IsActive("image2"));
        EXPECT_FALSE(game->IsActive("quan1"));
        EXPECT_FALSE(PassDialogOpen());
    }
}

// Each tap runs a routine of its own: two wrong taps within a second count twice, and the
// first one's end hides the cross and rings of both.
TEST_F(Stage59Play, TwoWrongTapsWithinASecondCountTwice) {
    Enter(59, Mode::Challenge);
    ASSERT_TRUE(game->driver().Tap("panzi"));
    game->Seconds(0.5);
    ASSERT_TRUE(game->driver().Tap("xiaoshou"));
    EXPECT_EQ(Rongtime(), 2);
    game->Frames(1);
    EXPECT_EQ(game->SoundsStarted("fail"), 2);
    game->Seconds(0.55);
    EXPECT_FALSE(game->IsActive("quan2"));
    EXPECT_FALSE(game->IsActive("image2"));
    EXPECT_TRUE(game->IsActive("quan3"));
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("quan3"));
    EXPECT_EQ(Rongtime(), 2);
}
