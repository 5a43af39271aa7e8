/*
 * Plays challenge runs and checks the draw of their stages, the record shown on entry, the
 * settling of that record on the result screen and the new run started from there. The draw test
 * calls ChallengeMain directly, while the others tap buttons by name in a booted game and step it
 * until the wanted scene or panel is there. The run lives in ChallengeMain's statics
 * (ChallengeCollections, Level, Timedata, Rongtime) and the record in two preference keys, so a
 * test must set either before the step that reads it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/recording_audio_output.h"
#include "engine/recording_host.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "play_dialogs_fixture.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/challenge_level_panel.h"
#include "shell/modes/challenge_main.h"

using core::PatternNumber;
using shell::ChallengeMain;

namespace {

constexpr const char* kBestTime = "quimboResultPanelTime";
constexpr const char* kBestWrong = "quimboResultRongTime";

// Listed here apart from ChallengeMain::Pool, so a pool that lets one of these four in is caught
// by DrawFaults.
bool NeverDrawn(int stage) {
    return stage == 20 || stage == 30 || stage == 52 || stage == 54;
}

// Every problem of a run's stages: out of 1..top, a stage never drawn, or a repeat.
std::string DrawFaults(const std::vector<int>& drawn, int top) {
    // An empty result means a sound run. A draw of 5, 5, 20 gives "size 3; repeat 5; stage 20; ",
    // so one failure message names all the faults at once.
    std::string faults;
    std::set<int> seen;
    if (drawn.size() != static_cast<size_t>(ChallengeMain::kRunLength))
        faults += "size " + std::to_string(drawn.size()) + "; ";
    for (int s : drawn) {
        if (s < 1 || s > top || NeverDrawn(s)) faults += "stage " + std::to_string(s) + "; ";
        if (!seen.insert(s).second) faults += "repeat " + std::to_string(s) + "; ";
    }
    return faults;
}

class Challenge : public PlayDialogs {
protected:
    // The challenge entry screen, as the chooser's challenge button opens it.
    void OpenEntry() {
        user().patternNumber = PatternNumber::Challenge;
        shell::CanvasUI::HideAllPanel();
        shell::CanvasUI::challengeLevelPanel->Show();
        game->Frames(1);
    }
    // Runs to the result screen with this run's time and wrong tries, frozen on the last pass.
    void FinishRun(int seconds, int wrongTries) {
        // Starts on the last step, so a single pass and one tap on Next lead to the result. The
        // two statics are written after the pass because the challenge clock counts by itself
        // during play, and before the tap because the result is worked out from them.
        EnterChallenge(Run(100), ChallengeMain::kRunLength);
        Pass();
        ChallengeMain::Timedata = seconds;
        ChallengeMain::Rongtime = wrongTries;
        ASSERT_TRUE(game->driver().Tap("Nextbtn"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("ResultPanel"); }, 1));
    }
};

}  // namespace

TEST(ChallengeDraw, ThirtyDistinctStagesFromTheirPoolNeverTheFourLeftOut) {
    EXPECT_EQ(ChallengeMain::Pool(ChallengeMain::kEntryPoolTop).size(), 133u);
    EXPECT_EQ(ChallengeMain::Pool(ChallengeMain::kRetryPoolTop).size(), 143u);
    // A fixed seed makes the draws repeatable, so a failing run number fails again.
    engine::Engine::Get().services().random().Seed(11);
    for (int top : {ChallengeMain::kEntryPoolTop, ChallengeMain::kRetryPoolTop}) {
        // Each run takes 30 stages, so 200 runs make 6000 picks from at most 143 stages. With an
        // even draw, a stage that never turns up is practically impossible.
        std::set<int> everDrawn;
        for (int run = 0; run < 200; ++run) {
            std::vector<int> pool = ChallengeMain::Pool(top);
            ChallengeMain::Draw draw{};
            ChallengeMain::DrawFrom(pool, draw);
            std::vector<int> drawn(draw.begin(), draw.end());
            ASSERT_EQ(DrawFaults(drawn, top), "") << "pool 1.." << top << ", run " << run;
            // DrawFrom takes the drawn stages out of the pool it is given, 133 down to 103 or 143
            // down to 113. That is why the pool is built again for each run.
            EXPECT_EQ(pool.size(), ChallengeMain::Pool(top).size() - 30);
            everDrawn.insert(drawn.begin(), drawn.end());
        }
        // Over many runs every stage of the pool turns up: the draw covers it all.
        EXPECT_EQ(everDrawn.size(), ChallengeMain::Pool(top).size()) << top;
    }
    engine::Engine::Reset();
}

TEST_F(Challenge, StartWithoutARecordDrawsARunAndPlaysItsFirstStage) {
    OpenEntry();
    // Clears the log so that the click counted below is the one from the start button.
    game->audio().Clear();
    ASSERT_TRUE(game->driver().Tap("ChallengeStart"));
    EXPECT_EQ(game->SoundsStarted("click"), 1);
    EXPECT_EQ(game->HostCalls("showBannerAD").size(), 1u);
    const std::vector<int> drawn = ChallengeMain::ChallengeCollections;
    ASSERT_EQ(DrawFaults(drawn, ChallengeMain::kEntryPoolTop), "");
    EXPECT_EQ(ChallengeMain::Level, 1);
    EXPECT_EQ(ChallengeMain::Timedata, 0);
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    // The level index holds the drawn stage's number and not the step of the run. With 57 drawn
    // first it is 57, while the title still reads step 1.
    EXPECT_EQ(user().levelIndex, drawn[0]);
    EXPECT_EQ(game->StoredUserInt("Levelindex"), drawn[0]);
    ASSERT_TRUE(game->StepUntil([&] { return game->IsSceneLoaded(shell::StageScene(drawn[0])); }));
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第1关");
    EXPECT_EQ(game->TextOf("LevelNumberTextBottom"), "1/30");
}

TEST_F(Challenge, StartWithARecordShowsItFirst) {
    game->prefs().SetInt(kBestTime, 61);
    game->prefs().SetInt(kBestWrong, 3);
    OpenEntry();
    ASSERT_TRUE(game->driver().Tap("ChallengeStart"));
    ASSERT_TRUE(game->IsActive("RecordPanel"));
    // 61 seconds are split into 1 minute and 1 second, without a leading zero.
    EXPECT_EQ(game->TextOf("RecordPanel/Box/zuijiaTime"), "最佳时间：1分1秒");
    EXPECT_EQ(game->TextOf("RecordPanel/Box/rongTime"), "错误次数：3");
    // Showing the record must not draw yet. The stages are drawn only once RecordStart is tapped,
    // so closing the panel leaves no half-started run.
    EXPECT_TRUE(ChallengeMain::ChallengeCollections.empty());
    ASSERT_TRUE(game->driver().Tap("RecordClose"));
    EXPECT_FALSE(game->IsActive("RecordPanel"));
    EXPECT_TRUE(game->IsActive("ChallengeLevelPanel"));

    ASSERT_TRUE(game->driver().Tap("ChallengeStart"));
    ASSERT_TRUE(game->driver().Tap("RecordStart"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded(shell::kPlayScene); }));
    EXPECT_EQ(ChallengeMain::ChallengeCollections.size(), 30u);
}

TEST_F(Challenge, TheResultKeepsAFasterRecordAndTakesATieOrABetterRun) {
    struct Case {
        bool stored;
        int bestTime, bestWrong;  // the record before the run
        int time, wrong;          // the run
        int keptTime, keptWrong;
        const char* bestText;
    };
    // Time alone decides: a run no slower than the record replaces both values, even with more
    // wrong tries (75 s with 6 against 90 s with 0). The texts also fix the format's edge: 60
    // stays "60秒", and minutes appear above that.
    const Case cases[] = {
        {false, 0, 0, 75, 2, 75, 2, "最佳时间：1分15秒"},  // the first finished run
        {true, 60, 1, 75, 4, 60, 1, "最佳时间：60秒"},     // slower: the record stays
        {true, 75, 1, 75, 4, 75, 4, "最佳时间：1分15秒"},  // a tie takes the record
        {true, 90, 0, 75, 6, 75, 6, "最佳时间：1分15秒"},  // faster
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bestTime << " against " << c.time);
        // Both keys go first, since the run of the previous row has left its own record and the
        // first row needs none.
        game->prefs().DeleteKey(kBestTime);
        game->prefs().DeleteKey(kBestWrong);
        if (c.stored) {
            game->prefs().SetInt(kBestTime, c.bestTime);
            game->prefs().SetInt(kBestWrong, c.bestWrong);
        }
        game->host()->Clear();
        FinishRun(c.time, c.wrong);
        EXPECT_EQ(game->TextOf("timer"), "过关时间：1分15秒");
        EXPECT_EQ(game->TextOf("ResultPanel/Card/rongTime"),
                  "错误次数：" + std::to_string(c.wrong));
        EXPECT_EQ(game->TextOf("ResultPanel/Card/zuijiaTime"), c.bestText);
        EXPECT_EQ(game->StoredInt(kBestTime, -1), c.keptTime);
        EXPECT_EQ(game->StoredInt(kBestWrong, -1), c.keptWrong);
        // A second Prefs reads the file itself, so these checks hold only if the record was saved
        // and not just set in memory. The default of -1 tells a missing key from a stored 0.
        engine::Prefs disk;  // what a killed app leaves
        disk.Open(game->prefsFile().string());
        EXPECT_EQ(disk.GetInt(kBestTime, -1), c.keptTime);
        EXPECT_EQ(disk.GetInt(kBestWrong, -1), c.keptWrong);
        ASSERT_EQ(game->HostCalls("showInteractionAD").size(), 2u);  // the pass, then the result
        EXPECT_EQ(game->HostCalls("showInteractionAD").back().args,
                  (std::vector<std::string>{"2", "插屏_结算"}));
    }
}

TEST_F(Challenge, TheRecordIsSettledWhenTheResultShowsNeverWhileTheRunPlays) {
    // Step 29 of 30 is the last one whose pass must leave the record alone. The key is still
    // missing after two seconds on step 29 and two more on step 30, then appears within two frames
    // of the final Next.
    EnterChallenge(Run(100), 29);
    game->Seconds(2);
    EXPECT_FALSE(game->prefs().HasKey(kBestTime));
    EXPECT_FALSE(game->IsActive("ResultPanel"));
    Pass();
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    game->Seconds(2);
    EXPECT_FALSE(game->prefs().HasKey(kBestTime));  // step 30 still plays

    Pass();
    ChallengeMain::Timedata = 200;
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    game->Frames(2);
    EXPECT_EQ(game->StoredInt(kBestTime, -1), 200);
}

TEST_F(Challenge, TryAgainDrawsANewRunFromAllStagesInAFreshPlayScene) {
    FinishRun(75, 2);
    const engine::Scene* before = engine::Engine::Get().scenes().GetSceneByName(shell::kPlayScene);
    // The new play scene has the same name as the old one, so only the handle tells them apart. It
    // is copied before the tap because the old scene goes away with the reload.
    const int oldHandle = before->handle();
    game->audio().Clear();
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    ASSERT_TRUE(game->StepUntil([&] {
        const engine::Scene* now = engine::Engine::Get().scenes().GetSceneByName(shell::kPlayScene);
        return now && now->handle() != oldHandle;
    }));
    const std::vector<int> drawn = ChallengeMain::ChallengeCollections;
    EXPECT_EQ(DrawFaults(drawn, ChallengeMain::kRetryPoolTop), "");
    // The new draw has to replace the list that the finished run played.
    EXPECT_NE(drawn, Run(100));
    EXPECT_EQ(ChallengeMain::Level, 1);
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    EXPECT_EQ(game->StoredUserInt("Levelindex"), drawn[0]);
    ASSERT_TRUE(game->StepUntil([&] { return game->IsSceneLoaded(shell::StageScene(drawn[0])); }));
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第1关");
    EXPECT_FALSE(game->IsActive("ResultPanel"));
    EXPECT_EQ(game->SoundsStarted("click"), 0);
    // Starting again resets the run's counters but leaves the stored record of 75 seconds.
    EXPECT_EQ(game->StoredInt(kBestTime, -1), 75);
}
