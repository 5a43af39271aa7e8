/*
 * Plays stage 14, where three fish tapped in a row feed the cat and a wrong food starts the count
 * again. Each fish sends out a flying copy, and the pass follows when the flights are over.
 */
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stages_011_016_fixture.h"

using shell::ChallengeMain;

namespace {

class Stage14Play : public Stage11To16Play {
protected:
    // Finds the copies by their object name, "wen", so the count relies on that name.
    int FlyingCopies() { return static_cast<int>(engine::FindAll("wen").size()); }
};

}  // namespace

TEST_F(Stage14Play, ThreeFishInARowFeedTheCat) {
    Enter(14);
    ASSERT_TRUE(game->driver().Tap("fish"));
    EXPECT_EQ(FlyingCopies(), 1);
    game->Seconds(0.4);
    EXPECT_EQ(FlyingCopies(), 0) << "a copy goes once it has flown";
    ASSERT_TRUE(game->driver().Tap("fish"));
    EXPECT_FALSE(game->IsActive("yes"));
    // The third comes while the second's copy is still on its way.
    ASSERT_TRUE(game->driver().Tap("fish"));
    EXPECT_EQ(FlyingCopies(), 1) << "the third's own copy goes at once";
    // Lets the second fish's copy finish its flight; the tick is expected only after that.
    game->Seconds(0.35);
    EXPECT_EQ(FlyingCopies(), 0);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("wang"));
    EXPECT_FALSE(game->IsActive("text"));
    EXPECT_TRUE(UntilPass(1.2));
}

TEST_F(Stage14Play, AWrongFoodStartsTheCountAgainAndIsAWrongTry) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(14, mode);
        ASSERT_TRUE(game->driver().Tap("fish"));
        ASSERT_TRUE(game->driver().Tap("fish"));
        ASSERT_TRUE(game->driver().Tap("bone"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, mode == Mode::Challenge ? 1 : 0) << "at the tap";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        ASSERT_TRUE(game->driver().Tap("fish"));
        // The fourth fish in this round. Had the bone not reset the count, the one before it would
        // have been the third and passed.
        ASSERT_TRUE(game->driver().Tap("fish"));
        game->Seconds(1.5);
        EXPECT_FALSE(PassShown()) << "two in a row since the bone";
        ASSERT_TRUE(game->driver().Tap("fish"));
        EXPECT_TRUE(UntilPass(1.2));
    }
}
