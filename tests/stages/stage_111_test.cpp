#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage111Play : public StagePlay {
protected:
    engine::Vec2 At(const char* name) { return *game->driver().PointOf(name); }
};

}  // namespace

TEST_F(Stage111Play, TheTinyElephantDroppedOnAnythingPassesAndStaysThere) {
    for (const char* onto : {"cage", "ant"}) {
        Enter(111);
        const engine::Vec2 target = At(onto);
        game->driver().Drag(At("elephant"), target);
        EXPECT_TRUE(game->IsActive("yes")) << onto;
        EXPECT_TRUE(UntilPassDialog(1.2)) << onto;
        EXPECT_LT((At("elephant") - target).Length(), 5.0f) << onto;
    }
}

// A decoy is a wrong try on every release, moved or not; the elephant only when dropped on
// nothing away from home, and a mere tap on it does nothing.
TEST_F(Stage111Play, DecoysAndAStrayElephantJumpBackAsCountedWrongTries) {
    Enter(111, core::PatternNumber::Challenge);
    const engine::Vec2 antHome = At("ant");
    game->driver().Drag(antHome, At("cage"));
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_LT((At("ant") - antHome).Length(), 0.5f);
    game->Seconds(0.55);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);

    ASSERT_TRUE(game->driver().Tap("mouse"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.55);
    EXPECT_EQ(ChallengeMain::Rongtime, 2);

    ASSERT_TRUE(game->driver().Tap("elephant"));
    EXPECT_FALSE(game->IsActive("rong"));

    const engine::Vec2 elephantHome = At("elephant");
    game->driver().Drag(elephantHome, {110, 740});  // open floor
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_LT((At("elephant") - elephantHome).Length(), 0.5f);
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 3);
    EXPECT_FALSE(game->IsActive("yes"));
}
