/*
 * Plays stage 113, where the done button passes once a shake has brought the apple down and is a
 * wrong try before that, while the pick button is a wrong try either way. Wrong tries are followed
 * through the cross and the challenge's count, the fall through world positions.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage113Play : public StagePlay {
protected:
    engine::Vec3 WorldOf(const char* name) { return game->Find(name)->transform().position(); }
};

}  // namespace

TEST_F(Stage113Play, BeforeTheShakeDoneIsAWrongTryAndAfterItPasses) {
    Enter(113, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("done"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);

    const engine::Vec3 hanging = WorldOf("apple");
    game->driver().Shake();
    // 0.3 s catches the apple in mid-fall: lower than it hung, with x unchanged.
    game->Seconds(0.3);
    const engine::Vec3 falling = WorldOf("apple");
    EXPECT_LT(falling.y, hanging.y - 0.1f);
    EXPECT_FLOAT_EQ(falling.x, hanging.x);
    game->Seconds(1);
    EXPECT_LT((WorldOf("apple") - WorldOf("basket")).Length(), 0.05f);
    // A second look a second later shows that it rests in the basket and does not fall on.
    game->Seconds(1);
    EXPECT_LT((WorldOf("apple") - WorldOf("basket")).Length(), 0.05f);

    ASSERT_TRUE(game->driver().Tap("done"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage113Play, PickingIsAlwaysAWrongTry) {
    Enter(113, core::PatternNumber::Challenge);
    // Round 0 picks before any shake, round 1 after one, so the fallen apple makes no difference
    // to the verdict.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(game->driver().Tap("pick"));
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.55);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, round + 1);
        game->driver().Shake();
        game->Seconds(1);
    }
    EXPECT_FALSE(game->IsActive("yes"));
}
