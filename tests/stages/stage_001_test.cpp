/*
 * Checks stage 1: the clock and date on its phone, the right answer and the wrong one. Each test
 * enters the stage through the shared fixture and then follows the mark, the sound and the pass
 * dialog over time.
 */
#include <string>

#include "engine/engine.h"
#include "engine/services.h"
#include "first_stages_moves.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using core::PatternNumber;
using shell::ChallengeMain;

namespace {

class Stage1Play : public StagePlay {};

}  // namespace

TEST_F(Stage1Play, ThePhoneShowsTheLocalTimeAndDateWithTheWeekday) {
    Enter(1);
    struct Case {
        engine::LocalTime at;
        const char* clock;
        const char* date;
    };
    // Chosen for the edges of the format: minutes are padded to two digits but hours are not,
    // midnight reads 0, and the week covers both Sunday and Saturday.
    const Case cases[] = {
        {{2024, 3, 10, 9, 5}, "9:05", "2024年3月10日    星期日"},
        {{2024, 3, 11, 10, 0}, "10:00", "2024年3月11日    星期一"},
        {{2025, 12, 31, 23, 59}, "23:59", "2025年12月31日    星期三"},
        {{2026, 1, 3, 0, 9}, "0:09", "2026年1月3日    星期六"},
    };
    for (const Case& c : cases) {
        engine::Engine::Get().services().clock().SetFixedTime(c.at.year, c.at.month, c.at.day,
                                                              c.at.hour, c.at.minute);
        // The stage needs a frame to put the new time into its texts.
        game->Frames(1);
        EXPECT_EQ(game->TextOf("time"), c.clock);
        EXPECT_EQ(game->TextOf("Data"), c.date);
    }
}

TEST_F(Stage1Play, TodayPassesAndOpensThePassDialog) {
    Enter(1);
    ASSERT_TRUE(first_stages::SolveStage1(*game));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    // Together the two waits place the dialog between 0.9 and 1.2 seconds after the tap.
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.3));
}

TEST_F(Stage1Play, YesterdayIsAWrongTryCountedInTheChallengeAndTheStageStaysOpen) {
    // Challenge mode is entered because this test reads the run's count of wrong tries.
    Enter(1, PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("YesterdayButton"));
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    EXPECT_EQ(ChallengeMain::Rongtime, 0) << "counted when the cross goes, not before";
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_FALSE(PassDialogOpen());

    // The right answer must still work after the wrong one.
    ASSERT_TRUE(first_stages::SolveStage1(*game));
    EXPECT_TRUE(UntilPassDialog());
}
