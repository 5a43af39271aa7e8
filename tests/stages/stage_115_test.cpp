/*
 * Taps the answers of stage 115: one passes, the others show a cross that goes away after a short
 * delay and adds one to the challenge's count. Nothing locks the buttons meanwhile, which the last
 * test relies on.
 */
#include "stages_114_118_fixture.h"

namespace {

using Stage115Play = Stage114To118Play;

constexpr const char* kWrongAnswers[] = {"yifu", "panzi", "shou"};

}  // namespace

TEST_F(Stage115Play, WaterPasses) {
    Enter(115);
    ASSERT_TRUE(game->driver().Tap("shui"));
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

TEST_F(Stage115Play, EachWrongAnswerShowsTheCrossAndCountsInTheChallenge) {
    Enter(115, Mode::Challenge);
    for (const char* answer : kWrongAnswers) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(game->driver().Tap(answer));
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
    }
    EXPECT_EQ(Rongtime(), 3);
    EXPECT_FALSE(PassDialogOpen());
}

TEST_F(Stage115Play, EveryPressGivesItsOwnVerdictAlsoDuringADelay) {
    Enter(115, Mode::Challenge);
    ASSERT_TRUE(game->driver().Tap("yifu"));
    // At 0.3 s the first verdict is still pending; the 1 s wait further down lets both delays run
    // out, so two counts mean that neither press cancelled the other.
    game->Seconds(0.3);
    ASSERT_TRUE(game->driver().Tap("shou"));
    game->Seconds(1);
    EXPECT_EQ(Rongtime(), 2);
    EXPECT_EQ(game->SoundsStarted("fail"), 2);
}
