/*
 * Plays stage 91 by touch: dropping "taiyang" on "bingkuai" hides it and shows "game3", and a tap
 * on "game3" then passes. A drop beside the cat shows the cross and sends the sun home when the
 * cross ends. The challenge tests read Rongtime to check that a wrong try counts once and a pass
 * adds nothing.
 */
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

constexpr float kNear = 1e-3f;
constexpr engine::Vec2 kByTheCat{190, 900};

class Stage91Play : public StagePlay {
protected:
    // A failed ASSERT here leaves just this helper; the calling test runs on.
    void SunOnTheIce() { ASSERT_TRUE(game->driver().Drag("taiyang", "bingkuai")); }
    void SunBesideTheCat() { game->driver().Drag(game->ScreenPoint("taiyang"), kByTheCat); }
    bool SunAt(engine::Vec3 home) {
        return engine::Vec3::Distance(game->WorldPosition("taiyang"), home) < kNear;
    }
};

}  // namespace

TEST_F(Stage91Play, TheSunMeltsTheIceAndATapOnTheFishPasses) {
    Enter(91);
    SunOnTheIce();
    EXPECT_FALSE(game->IsActive("taiyang"));
    EXPECT_TRUE(game->IsActive("game3"));
    game->Seconds(1.5);
    // The melt alone must not pass, even after 1.5 s; the tap decides.
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Tap("game3"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage91Play, TheSunLetGoOffTheIceIsAWrongTryAndGoesHomeAfterTheCross) {
    Enter(91, core::PatternNumber::Challenge);
    // Read before the drag, since the return is measured against it.
    const engine::Vec3 home = game->WorldPosition("taiyang");
    SunBesideTheCat();
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_FALSE(SunAt(home)) << "it waits where it was let go";
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(SunAt(home));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);

    SunOnTheIce();
    ASSERT_TRUE(game->driver().Tap("game3"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

// The wrong try still pending takes the melt back: the sun shows again at home, the fish goes.
TEST_F(Stage91Play, AMeltDuringTheCrossIsUndoneByTheWrongTry) {
    Enter(91, core::PatternNumber::Challenge);
    const engine::Vec3 home = game->WorldPosition("taiyang");
    SunBesideTheCat();
    // No wait comes before this drag, so the wrong try from the first drop is still pending.
    SunOnTheIce();
    ASSERT_FALSE(game->IsActive("taiyang"));
    ASSERT_TRUE(game->IsActive("game3"));
    game->Seconds(0.85);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_TRUE(game->IsActive("taiyang"));
    EXPECT_TRUE(SunAt(home));
    EXPECT_FALSE(game->IsActive("game3"));

    SunOnTheIce();
    ASSERT_TRUE(game->driver().Tap("game3"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage91Play, ATapOnTheSunIsNoDrop) {
    Enter(91, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("taiyang"));
    // Long enough for a wrong try to end and be counted, so a zero means none began.
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}
