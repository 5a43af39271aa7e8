/*
 * Plays stage 3 by tilting the phone and tapping answers. Turning the phone over swaps obj1 for
 * the candies about a second later, answer 5 passes, and the seven other answers each add one
 * wrong try in Challenge mode.
 */
#include <string>

#include "engine/gestures.h"
#include "first_stages_moves.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using core::PatternNumber;
using shell::ChallengeMain;

namespace {

class Stage3Play : public StagePlay {};

}  // namespace

TEST_F(Stage3Play, UpsideDownRevealsTheCandiesASecondLaterOnce) {
    Enter(3);
    EXPECT_TRUE(game->IsActive("obj1"));
    EXPECT_FALSE(game->IsActive("obj2"));
    game->driver().Tilt({0, 0.69f, 0});
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("obj2")) << "not quite upside down";

    // A y of 0.7 is enough where 0.69 was not. The phone goes upright again straight after, so the
    // reveal must run on from that one moment: hidden at 0.9 s, shown at 1.1 s.
    game->driver().Tilt({0, 0.7f, 0});
    game->driver().Tilt(engine::gestures::kUpright);
    game->Seconds(0.9);
    EXPECT_FALSE(game->IsActive("obj2"));
    game->Seconds(0.2);
    EXPECT_FALSE(game->IsActive("obj1"));
    EXPECT_TRUE(game->IsActive("obj2"));
    EXPECT_TRUE(game->IsActive("candy5"));
}

TEST_F(Stage3Play, FivePassesAndOpensThePassDialog) {
    Enter(3);
    ASSERT_TRUE(first_stages::SolveStage3(*game));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog());
}

TEST_F(Stage3Play, EveryOtherAnswerIsAWrongTryCountedInTheChallenge) {
    Enter(3, PatternNumber::Challenge);
    int wrong = 0;
    for (int answer : {1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(game->driver().Tap("Answer" + std::to_string(answer)));
        EXPECT_TRUE(game->IsActive("rong"));
        // The cross is gone after 0.85 s, so the next turn's check proves that its own tap showed
        // it.
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, ++wrong);
    }
    EXPECT_EQ(game->SoundsStarted("fail"), 7);
    EXPECT_FALSE(PassDialogOpen());
}
