#include "stages_021_025_fixture.h"

namespace {

using Stage22Play = Stage21To25Play;

constexpr int kSecondFinger = 1;

}  // namespace

TEST_F(Stage22Play, BothEarsHeldAtOnceCalmTheBoyAndPassOnce) {
    Enter(22);
    ASSERT_TRUE(game->driver().Press("one"));
    EXPECT_FALSE(game->IsActive("yes"));
    FingerDown(kSecondFinger, "two");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SpriteOf("image"), "Stage22/dboy");
    // The first ear let go and held again while the second stays held: no second pass.
    game->driver().Release();
    ASSERT_TRUE(game->driver().Press("one"));
    game->Frames(2);
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(UntilPassDialog(1.2));
    // Closed for good: neither ear nor a decoy gives a verdict now.
    game->driver().Release();
    FingerUp(kSecondFinger, "two");
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage22Play, OneEarHeldAndLetGoAloneIsAWrongTry) {
    struct Case {
        const char* ear;
        Mode mode;
    };
    for (const Case& c :
         {Case{"one", Mode::Challenge}, Case{"two", Mode::Challenge}, Case{"one", Mode::Puzzle}}) {
        SCOPED_TRACE(c.ear);
        Enter(22, c.mode);
        ASSERT_TRUE(game->driver().Hold(c.ear, 0.3));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(game->SpriteOf("image"), "Stage22/boy");
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), c.mode == Mode::Challenge ? 1 : 0);
        // Still open: both ears now pass.
        ASSERT_TRUE(game->driver().Press("two"));
        FingerDown(kSecondFinger, "one");
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// With the first ear held, the second tapped within one frame (pressed and lifted before the
// stage looks) passes nothing and is no wrong try; letting the first go then is one.
TEST_F(Stage22Play, LettingGoOfOneEarWhileTheOtherIsHeldIsNoWrongTry) {
    Enter(22, Mode::Challenge);
    ASSERT_TRUE(game->driver().Press("one"));
    Down(kSecondFinger, game->ScreenPoint("two"));
    Up(kSecondFinger, game->ScreenPoint("two"));
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    game->driver().Release();
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 1);
}

TEST_F(Stage22Play, ADecoyIsAWrongTryUntilThePass) {
    Enter(22, Mode::Challenge);
    for (const char* decoy : {"obj1", "obj2", "obj3"}) ASSERT_TRUE(game->driver().Tap(decoy));
    EXPECT_EQ(game->SoundsStarted("fail"), 3);
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 3);

    ASSERT_TRUE(game->driver().Press("one"));
    FingerDown(kSecondFinger, "two");
    ASSERT_TRUE(game->IsActive("yes"));
    FingerUp(kSecondFinger, "two");
    game->driver().Release();
    ASSERT_TRUE(game->driver().Tap("obj2"));
    EXPECT_EQ(game->SoundsStarted("fail"), 3);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 3);
}
