#include "stages_101_105_fixture.h"

namespace {

using Stage101Play = Stages101To105;

constexpr int kSecondFinger = 1;

}  // namespace

// The first press is held while a second finger presses the button where it hopped to; it is
// caught there, and the stage is closed for good.
TEST_F(Stage101Play, HoldingTheFirstPressAndPressingTheHoppedButtonPasses) {
    Enter(101);
    EXPECT_TRUE(game->IsActive("anniu1"));
    EXPECT_FALSE(game->IsActive("anniu2"));
    ASSERT_TRUE(game->driver().Press("Button1"));
    EXPECT_FALSE(game->IsActive("anniu1"));
    EXPECT_TRUE(game->IsActive("anniu2"));
    FingerDown(kSecondFinger, "Button2");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("zhuadao2"));
    EXPECT_FALSE(game->IsActive("anniu2"));
    EXPECT_FALSE(game->IsActive("zhuadao1"));

    FingerUp(kSecondFinger, "Button2");
    game->driver().Release();
    for (const char* place : {"Button1", "Button2", "Button1"}) ASSERT_TRUE(game->driver().Tap(place));
    EXPECT_FALSE(game->IsActive("anniu1"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// One finger at a time only sends the button back and forth: every release lets go of the
// press, the button's own hiding included.
TEST_F(Stage101Play, SinglePressesOnlySwapTheButtons) {
    Enter(101);
    for (const char* place : {"Button1", "Button2", "Button1", "Button2"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(game->driver().Tap(place));
        const bool nowSecond = std::string_view(place) == "Button1";
        EXPECT_EQ(game->IsActive("anniu2"), nowSecond);
        EXPECT_EQ(game->IsActive("anniu1"), !nowSecond);
    }
    // Let go in between: the next press swaps again instead of catching.
    ASSERT_TRUE(game->driver().Press("Button1"));
    game->driver().Release();
    FingerDown(kSecondFinger, "Button2");
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("anniu1"));
    game->Seconds(1.2);
    EXPECT_FALSE(PassDialogOpen());
}

// A finger held on the empty place also counts as a press held: the shown button, pressed by
// another finger, is caught at once.
TEST_F(Stage101Play, AFingerOnTheEmptyPlaceHoldsTooAndTheShownButtonIsCaught) {
    Enter(101);
    ASSERT_TRUE(game->driver().Press("Button2"));
    EXPECT_TRUE(game->IsActive("anniu1")) << "nothing hops from an empty place";
    FingerDown(kSecondFinger, "Button1");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("zhuadao1"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
