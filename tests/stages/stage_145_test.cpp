#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

constexpr engine::Vec2 kMountain{530, 680};  // screen pixels: on the mountain
constexpr engine::Vec2 kOpenSky{260, 500};   // the sky, clear of the mountain

class Stage145Play : public StagePlay {
protected:
    void DragSunTo(engine::Vec2 to) { game->driver().Drag(game->ScreenPoint("taiyang"), to); }
};

}  // namespace

// The sun laid behind the mountain brings the night: the moon rises for 3 s, then the werewolf
// and the tick.
TEST_F(Stage145Play, TheSunLaidOnTheMountainRaisesTheMoon) {
    Enter(145);
    DragSunTo(kMountain);
    EXPECT_FALSE(game->IsActive("taiyang"));
    EXPECT_TRUE(game->IsActive("heiye"));
    EXPECT_FALSE(game->IsActive("baitian"));
    game->Seconds(2.8);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("lang2"));
    game->Seconds(0.3);
    EXPECT_TRUE(game->IsActive("lang2"));
    EXPECT_FALSE(game->IsActive("lang1"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Released over open sky the sun stays there and can be dragged again; a tap on the wolf is a
// wrong try that never counts, and puts the sun back.
TEST_F(Stage145Play, TheSunStaysWhereReleasedAndTheWolfTapIsNeverCounted) {
    Enter(145, core::PatternNumber::Challenge);
    const engine::Vec2 start = game->ScreenPoint("taiyang");
    DragSunTo(kOpenSky);
    EXPECT_NEAR(game->ScreenPoint("taiyang").x, kOpenSky.x, 2);
    EXPECT_FALSE(game->IsActive("heiye"));
    ASSERT_TRUE(game->driver().Tap("lang1"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    EXPECT_NEAR(game->ScreenPoint("taiyang").x, start.x, 2);
    DragSunTo(kMountain);
    EXPECT_TRUE(game->IsActive("heiye"));
}
