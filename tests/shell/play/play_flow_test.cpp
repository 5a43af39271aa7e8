/*
 * Plays whole visits to the play scene through its own buttons, with one small test stage standing
 * behind every stage number. The fixture boots a game and waits for the menu; a test then enters a
 * stage, solves it and reads the texts, panels, loaded scenes and stored values that follow.
 * UserData and ChallengeMain are shared state outside the fixture, so the tests that depend on a
 * level, a draw or a run position set it before EnterStage. The two plain tests call a calculation
 * directly and boot no game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../test_stage.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"
#include "shell/base/time_text.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/play_modes.h"
#include "shell/play/ui_play.h"

using core::PatternNumber;
using core::UserData;
using shell::ChallengeMain;

namespace {

// The game with the test stage standing in for all 147 stages, at the menu.
class PlayFlow : public ::testing::Test {
protected:
    void SetUp() override {
        harness::Options options;
        // RegisterTestStage reaches the scene manager through the running engine, so the
        // registrations wait for this hook instead of running here in SetUp.
        options.afterBoot = [] {
            for (int n = 1; n <= shell::kStageCount; ++n) RegisterTestStage(n);
        };
        game = std::make_unique<harness::Game>(options);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a game
        // that never reached its menu.
        ASSERT_TRUE(game->UntilMenu());
    }

    // Solves the current stage and waits for the pass dialog.
    void Pass() {
        // The tap only announces the pass. The stage's "Succed" call comes due about a second
        // later and opens the dialog, hence the wait of up to two seconds.
        ASSERT_TRUE(game->driver().Tap("TestSolve"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("PassPanel"); }, 2));
    }
    double timeScale() const { return engine::GetTime().timeScale; }

    std::unique_ptr<harness::Game> game;
};

}  // namespace

TEST_F(PlayFlow, EnteringAStageShowsItsNumberAndKeysAndAddsItsScene) {
    ASSERT_TRUE(game->EnterStage(7));
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第7关");
    EXPECT_EQ(game->TextOf("LevelNumberTextBottom"), "7/147");
    EXPECT_EQ(game->TextOf("KeyNumberText"), "×10");
    // The clock belongs to the challenge; the clock test below finds the same object active there.
    EXPECT_FALSE(game->IsActive("TimeDa"));
    // Calling front() on an empty vector is undefined, so the emptiness check has to be the fatal
    // kind.
    ASSERT_FALSE(game->HostCalls("showBannerAD").empty());
    EXPECT_EQ(game->HostCalls("showBannerAD").front().args, std::vector<std::string>{"BOTTOM"});
}

TEST_F(PlayFlow, PassingTheHighestUnlockedStageUnlocksTheNextOnlyOnce) {
    struct Case {
        int maxLevel, stage, unlocked;
    };
    // Passing 5 with 5 unlocked opens 6, while passing 3 leaves 5 as it was. 146 opens the last
    // stage, and 147 has nothing after it to open.
    const Case cases[] = {
        {5, 5, 6}, {5, 3, 5}, {1, 1, 2}, {146, 146, 147}, {147, 147, 147},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxLevel " << c.maxLevel << " stage " << c.stage);
        // One game serves all the cases, so each sets its own maxLevel before entering and
        // overwrites what the previous pass unlocked.
        UserData::Instance().maxLevel = c.maxLevel;
        ASSERT_TRUE(game->EnterStage(c.stage));
        Pass();
        EXPECT_EQ(timeScale(), 0);
        EXPECT_EQ(game->TextOf("StyleText"), "\n第" + std::to_string(c.stage) + "关");
        EXPECT_EQ(UserData::Instance().maxLevel, c.unlocked);
        // The stored value is read while the dialog is still open, so the unlock must be written
        // at the pass itself and not on the way out.
        EXPECT_EQ(game->StoredUserInt("MaxLevel"), c.unlocked);
        EXPECT_FALSE(game->HostCalls("showInteractionAD").empty());
        // Going back to the menu closes the dialog and gives the next case the same starting point
        // as the first.
        ASSERT_TRUE(game->driver().Tap("ReturnMenubtn"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded(shell::kMenuScene); }));
        EXPECT_EQ(game->StoredUserInt("Levelindex"), c.stage);
    }
}

TEST(PassUnlock, APassRaisesMaxLevelByOneAtMostAndNeverLowersIt) {
    struct Case {
        int maxLevel, rowId, expected;
    };
    // Every row equals the larger of maxLevel and rowId + 1, held to 147. For {120, 100} that is
    // the larger of 120 and 101, so 120 stays; for {0, 0} it is 1.
    const Case cases[] = {
        {5, 5, 6},                         // the highest unlocked stage passed
        {5, 4, 5},                         // an earlier one
        {146, 146, 147}, {147, 147, 147},  // never past the last stage
        {120, 100, 120},                   // a short or damaged level table lowers nothing
        {0, 0, 1},                         // nothing known: at least stage 1 stays open
        {3, 0, 3},                         // no row for the stage: nothing unlocks
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::UnlockedAfterPass(c.maxLevel, c.rowId), c.expected)
            << c.maxLevel << " " << c.rowId;
}

TEST_F(PlayFlow, NextMovesToTheFollowingStageAndRunsTimeAgain) {
    ASSERT_TRUE(game->EnterStage(12));
    // The Ref does not keep the object alive and turns false once it is destroyed. Taken before
    // the change, it later shows that the old stage is really gone and not merely hidden.
    engine::Ref<engine::Object> oldStage = game->Find("bg");
    Pass();
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded("Scenes/GameStage/13"); }));
    game->Frames(1);
    EXPECT_FALSE(game->IsSceneLoaded("Scenes/GameStage/12"));
    EXPECT_FALSE(oldStage);
    EXPECT_EQ(game->StoredUserInt("Levelindex"), 13);
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第13关");
    EXPECT_FALSE(game->IsActive("PassPanel"));
    EXPECT_TRUE(game->IsActive("GamePanel"));
    // The pass dialog had set the time scale to 0; without this return to 1 the next stage would
    // stand still.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PlayFlow, NextAfterTheLastStageReturnsToTheMenuWithItsMusic) {
    UserData::Instance().maxLevel = 147;
    ASSERT_TRUE(game->EnterStage(147));
    Pass();
    // The capture starts after the pass, so it holds just what the Next button causes. An attempt
    // to open a stage beyond 147 would show up as a message naming 148.
    engine::log::Capture log;
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded(shell::kMenuScene); }));
    EXPECT_EQ(game->Music(), "bgm");
    EXPECT_FALSE(log.Contains("GameStage/148"));
    EXPECT_EQ(UserData::Instance().levelIndex, 147);
    EXPECT_TRUE(game->IsActive("LevelPanel"));
}

TEST_F(PlayFlow, ALatePassOfARemovedStageNeverUnlocksTheStageJustAdded) {
    UserData::Instance().maxLevel = 5;
    ASSERT_TRUE(game->EnterStage(5));
    ASSERT_TRUE(game->driver().Tap("TestSolve"));
    ASSERT_TRUE(game->driver().Tap("TestSolve"));  // a second pass method is now pending too
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("PassPanel"); }, 2));
    EXPECT_EQ(UserData::Instance().maxLevel, 6);
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    // Two seconds outlast the one-second pass delay. If the removed stage's second call survived,
    // it would open the dialog over stage 6 and raise maxLevel to 7.
    game->Seconds(2);
    EXPECT_TRUE(game->IsSceneLoaded("Scenes/GameStage/6"));
    EXPECT_FALSE(game->IsActive("PassPanel"));
    EXPECT_EQ(UserData::Instance().maxLevel, 6);
    EXPECT_EQ(game->StoredUserInt("MaxLevel"), 6);
}

TEST_F(PlayFlow, TheChallengeRunAdvancesThroughItsDrawnStagesThenShowsTheResult) {
    std::vector<int> drawn;
    // Level counts from 1 and the vector from 0, so level 29 plays drawn[28], stage 128, and Next
    // leads to drawn[29], stage 129.
    for (int k = 0; k < ChallengeMain::kRunLength; ++k) drawn.push_back(100 + k);
    ChallengeMain::ChallengeCollections = drawn;
    ChallengeMain::Level = 29;
    ASSERT_TRUE(game->EnterStage(drawn[28], PatternNumber::Challenge));
    EXPECT_EQ(game->TextOf("LevelNumberTextBottom"), "29/30");
    // A leftover hint count is planted here so that the zero after the pass shows a reset and not
    // just an initial value.
    UserData::Instance().HintQM = 2;
    Pass();
    EXPECT_EQ(UserData::Instance().HintQM, 0);
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    ASSERT_TRUE(game->StepUntil([&] { return game->IsSceneLoaded("Scenes/GameStage/129"); }));
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第30关");
    // The stored index is the real stage number, 129, although the heading shows the position in
    // the run, 30.
    EXPECT_EQ(game->StoredUserInt("Levelindex"), 129);

    Pass();
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    game->Frames(3);
    EXPECT_TRUE(game->IsActive("ResultPanel"));
    EXPECT_FALSE(game->IsSceneLoaded("Scenes/GameStage/129"));
    // Level stays at 30 after the last stage. A step to 31 would point past the end of the draw.
    EXPECT_EQ(ChallengeMain::Level, 30);
}

TEST(TimeText, SecondsThenMinutesAndSeconds) {
    // Minutes start at 61, not at 60: 60 stays "60秒", and 61 splits into 61 / 60 = 1 and 61 % 60 =
    // 1. There is no hour unit, so 3600 gives 60 minutes.
    const std::pair<int, const char*> cases[] = {
        {0, "0秒"}, {1, "1秒"}, {60, "60秒"}, {61, "1分1秒"}, {120, "2分0秒"}, {3600, "60分0秒"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(shell::TimeText(seconds), text) << seconds;
}

TEST_F(PlayFlow, TheChallengeClockCountsScaledSecondsAndStandsStillWhilePaused) {
    // Every draw is stage 8, so a heading of 1 can only come from the run position and not from
    // the stage number.
    ChallengeMain::ChallengeCollections = std::vector<int>(30, 8);
    ChallengeMain::Level = 1;
    ASSERT_TRUE(game->EnterStage(8, PatternNumber::Challenge));
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第1关");
    EXPECT_EQ(game->TextOf("LevelNumberTextBottom"), "1/30");
    ASSERT_TRUE(game->IsActive("TimeDa"));
    ASSERT_TRUE(game->StepUntil([this] { return ChallengeMain::Timedata == 1; }, 1.2));
    EXPECT_EQ(game->TextOf("TimerNum"), "1秒");

    ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
    EXPECT_TRUE(game->IsActive("SuspendPanel"));
    // Five seconds pass behind the pause panel; a clock on unscaled time would read 6 afterwards.
    game->Seconds(5);
    EXPECT_EQ(ChallengeMain::Timedata, 1);
    ASSERT_TRUE(game->driver().Tap("continueGamebtn"));
    EXPECT_TRUE(game->IsActive("GamePanel"));
    EXPECT_FALSE(game->IsActive("SuspendPanel"));

    // From 1 to 60 takes 59 counted seconds, and the limit of 61 leaves some slack. The exact
    // comparison also fails if the clock ever skips the value 60.
    ASSERT_TRUE(game->StepUntil([this] { return ChallengeMain::Timedata == 60; }, 61));
    EXPECT_EQ(game->TextOf("TimerNum"), "60秒");
    ASSERT_TRUE(game->StepUntil([this] { return ChallengeMain::Timedata == 61; }, 1.2));
    EXPECT_EQ(game->TextOf("TimerNum"), "1分1秒");
}

TEST_F(PlayFlow, AKeyEarnedInPlayShowsAtOnceAndOneEarnedInTheMenuIsJustKept) {
    // The same host answer is delivered twice: in play, where the key text must go from 10 to 11
    // at once, and in the menu, where the count becomes 12 with no play display to update.
    const char* kWatched = R"({"type":"REWARD_VIDEO","code":200,"return_str":"1"})";
    ASSERT_TRUE(game->EnterStage(3));
    game->HostResult(kWatched);
    EXPECT_EQ(game->TextOf("KeyNumberText"), "×11");

    ASSERT_TRUE(game->LoadScene(shell::kMenuScene));
    EXPECT_FALSE(shell::UIPlay::gamePanel);  // the registry forgot the unloaded display
    game->HostResult(kWatched);
    EXPECT_EQ(UserData::Instance().keyNumber, 12);
    EXPECT_EQ(game->StoredUserInt("KeyNumber"), 12);
}
