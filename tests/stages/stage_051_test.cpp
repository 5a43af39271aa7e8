#include "stages_051_055_fixture.h"

namespace {

using Stage51Play = Stage51To55Play;

}  // namespace

TEST_F(Stage51Play, XiaomingPasses) {
    Enter(51);
    ASSERT_TRUE(game->driver().Tap("xiaoming"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Each tap on the wrong child is a wrong try of its own, counted a second later in the
// challenge only; the cross goes away and the right child still passes.
TEST_F(Stage51Play, EachTapOnErmingIsAWrongTryCountedAfterASecond) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Enter(51, mode);
        ASSERT_TRUE(game->driver().Tap("erming"));
        ASSERT_TRUE(game->driver().Tap("erming"));
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.8);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), 0);
        game->Seconds(0.3);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 2 : 0);
        EXPECT_EQ(game->SoundsStarted("fail"), 2);

        ASSERT_TRUE(game->driver().Tap("xiaoming"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}
