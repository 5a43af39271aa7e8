/*
 * Slides "niulang" toward "zhinv" in stage 94: a release while the two touch passes, and a release
 * short of her puts him back with no verdict. The pass dialog opens about a second after the tick,
 * so the tests step game time to reach it.
 */
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

namespace {

constexpr float kNear = 1e-3f;

class Stage94Play : public StagePlay {
protected:
    void SlideTo(engine::Vec2 to) { game->driver().Drag(game->ScreenPoint("niulang"), to); }
    engine::Vec3 Cowherd() { return game->WorldPosition("niulang"); }
};

}  // namespace

TEST_F(Stage94Play, TheCowherdSlidAcrossToTheWeaverGirlPasses) {
    Enter(94);
    const engine::Vec3 start = Cowherd();
    // Dragged up and across, he only slides sideways.
    SlideTo(game->ScreenPoint("zhinv") + engine::Vec2{0, -250});
    // The drag ends 250 pixels above her, so an unchanged y shows that its vertical part is
    // dropped.
    EXPECT_NEAR(Cowherd().y, start.y, kNear);
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    // Closed after 0.9 s and open within 0.2 s more, which brackets the delay.
    EXPECT_TRUE(UntilPassDialog(0.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Every release with the contact still held is a pass of its own.
TEST_F(Stage94Play, EachReleaseWhileTouchingHerPopsTheTickAgain) {
    Enter(94);
    SlideTo(game->ScreenPoint("zhinv"));
    ASSERT_EQ(game->SoundsStarted("pass"), 1);
    // The tap does not move him away, so its release finds the contact still held.
    ASSERT_TRUE(game->driver().Tap("niulang"));
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage94Play, LetGoShortOfHerHeJumpsBackWithoutAVerdict) {
    Enter(94, core::PatternNumber::Challenge);
    const engine::Vec3 start = Cowherd();
    SlideTo({360, 700});  // into the Milky Way
    EXPECT_LT(engine::Vec3::Distance(Cowherd(), start), kNear);
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(shell::ChallengeMain::Rongtime, 0);

    SlideTo(game->ScreenPoint("zhinv"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
