/*
 * Opens the hint dialog from the play screen in the puzzle, challenge and idiom modes and checks
 * which hints show, what they say and how many keys are left. Opening the dialog buys hint 1 if
 * there is a key, and a button buys each further hint for one key. What was bought is kept per
 * mode: HintText1 for the puzzle stages, HintQM for the challenge and HintCY for the idiom board.
 * With no keys left, a button leads to a reward video, and the key arrives only with the host's
 * result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/table_manager.h"
#include "engine/log.h"
#include "engine/recording_host.h"
#include "play_dialogs_fixture.h"
#include "shell/play/hint_panel.h"
#include "shell/play/ui_play.h"

using core::PatternNumber;
using shell::ChallengeMain;
using shell::HintPanel;

namespace {

// The host's report of a watched video. Passed to HostResult, it raises the key count by one.
const char* kWatched = R"({"type":"REWARD_VIDEO","code":200,"return_str":"1"})";

class HintDialog : public PlayDialogs {
protected:
    // Tests that stand in for the idiom board's answers put the board's own hook back after.
    void SetUp() override {
        PlayDialogs::SetUp();
        savedAnswers_ = HintPanel::idionAnswers;
    }
    void TearDown() override { HintPanel::idionAnswers = savedAnswers_; }

    // Opens the hint dialog once the hint table is in.
    void OpenHints() {
        // The hint table is not there at once after a start, and the dialog takes its texts from
        // it, so the game is stepped until it is in.
        ASSERT_TRUE(game->StepUntil([] { return core::TableManager::Instance().IsHintLoaded(); }));
        Open("PauseHintButton");
        ASSERT_TRUE(game->IsActive("HintPanel"));
    }
    // Which of the three hints show their text, as "110" for hints 1 and 2.
    std::string Revealed() {
        std::string out;
        for (int n = 1; n <= 3; ++n)
            out += game->IsActive("hintText" + std::to_string(n)) ? '1' : '0';
        return out;
    }
    // The host's log grows over a test, so callers compare with a count taken just before the tap.
    int VideoCalls() { return static_cast<int>(game->HostCalls("showRewardVideo").size()); }

private:
    std::function<std::vector<std::string>()> savedAnswers_;
};

}  // namespace

// The keys run from 10 to 9 for opening, 8 for hint 2, unchanged on reopening, and 7 when hint 1
// is bought again after the restart. The key count survives the restart because it is stored.
TEST_F(HintDialog, PuzzleHintsCostAKeyOnceEachAndStayBoughtForTheProcess) {
    ASSERT_TRUE(game->EnterStage(5));
    OpenHints();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(Revealed(), "100");
    // The expected texts come from the table itself, so rewording a hint does not break the test.
    const core::HintRow* row = core::TableManager::Instance().HintTable()->GetRow(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(game->TextOf("hintText1"), row->HintOne);
    EXPECT_EQ(user().keyNumber, 9);
    EXPECT_EQ(game->StoredUserInt("KeyNumber"), 9);
    EXPECT_EQ(game->TextOf("KeyNumberText"), "×9");
    // Hints are sold in order: the button for hint 3 stays hidden until hint 2 is bought.
    EXPECT_TRUE(game->IsActive("nextHintBtn2"));
    EXPECT_TRUE(game->IsActive("hintNeedKeys2"));
    EXPECT_FALSE(game->IsActive("nextHintBtn3"));

    ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
    EXPECT_EQ(Revealed(), "110");
    EXPECT_EQ(game->TextOf("hintText2"), row->HintTwo);
    EXPECT_EQ(user().keyNumber, 8);
    EXPECT_TRUE(game->IsActive("nextHintBtn3"));

    ASSERT_TRUE(game->driver().Tap("closeBtn"));
    EXPECT_FALSE(game->IsActive("HintPanel"));
    EXPECT_EQ(timeScale(), 1);
    OpenHints();
    EXPECT_EQ(Revealed(), "110");
    EXPECT_EQ(user().keyNumber, 8);

    game->Restart();  // the bought hints live for the process only
    ASSERT_TRUE(game->UntilMenu());
    ASSERT_TRUE(game->EnterStage(5));
    OpenHints();
    EXPECT_EQ(Revealed(), "100");
    EXPECT_EQ(user().keyNumber, 7);
}

TEST_F(HintDialog, WithoutKeysAHintButtonOffersTheVideoOrStartsItInTheChallenge) {
    struct Case {
        PatternNumber mode;
        int boughtBefore;  // challenge hints already bought for the stage
        int button;
        // True when the tap on the hint button calls the video itself, false when it opens the
        // "Gg" offer, whose own button starts the video. Only the first challenge hint goes
        // straight to the video.
        bool videoAtOnce;
    };
    const Case cases[] = {
        {PatternNumber::Puzzle, 0, 1, false},
        {PatternNumber::Challenge, 0, 1, true},
        {PatternNumber::Challenge, 1, 2, false},
        {PatternNumber::Idiom, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " hint " << c.button);
        // The keys must be gone before the dialog opens, or opening it would buy hint 1.
        user().keyNumber = 0;
        Enter(c.mode, c.mode == PatternNumber::Puzzle ? 8 : 100);
        // Set after entering the stage and before the dialog reads it. A value of 1 shows as "100"
        // without costing a key.
        user().HintQM = c.boughtBefore;
        OpenHints();
        const std::string id = std::to_string(c.button);
        EXPECT_EQ(Revealed(), c.boughtBefore ? "100" : "000");
        ASSERT_TRUE(game->IsActive("hintNeedKeys" + id));
        int videos = VideoCalls();
        ASSERT_TRUE(game->driver().Tap("nextHintBtn" + id));
        game->Frames(15);
        EXPECT_EQ(VideoCalls(), videos + (c.videoAtOnce ? 1 : 0));
        EXPECT_EQ(game->IsActive("Gg"), !c.videoAtOnce);
        // Asking for the video grants nothing by itself: no key is added and the hint stays for
        // sale.
        EXPECT_EQ(user().keyNumber, 0);
        EXPECT_TRUE(game->IsActive("nextHintBtn" + id));
        if (c.videoAtOnce) continue;

        ASSERT_TRUE(game->driver().Tap("GgWatch"));
        ASSERT_EQ(VideoCalls(), videos + 1);
        EXPECT_EQ(game->HostCalls("showRewardVideo").back().args,
                  (std::vector<std::string>{"1", "激励视频_金币激励"}));
        EXPECT_TRUE(game->IsActive("Gg"));
        ASSERT_TRUE(game->driver().Tap("GgClose"));
        EXPECT_FALSE(game->IsActive("Gg"));
        EXPECT_TRUE(game->IsActive("HintPanel"));
    }
}

TEST_F(HintDialog, AKeyFromTheHostShowsOnTheDisplayAtOnceAndTheButtonThenBuysTheHint) {
    user().keyNumber = 0;
    ASSERT_TRUE(game->EnterStage(8));
    OpenHints();
    ASSERT_TRUE(game->driver().Tap("nextHintBtn1"));
    ASSERT_TRUE(game->driver().Tap("GgWatch"));
    game->HostResult(kWatched);
    EXPECT_EQ(user().keyNumber, 1);
    EXPECT_EQ(game->TextOf("KeyNumberText"), "×1");
    // The dialog itself stays as it was until the player presses the button again.
    EXPECT_EQ(Revealed(), "000");
    EXPECT_TRUE(game->IsActive("Gg"));
    ASSERT_TRUE(game->driver().Tap("GgClose"));
    ASSERT_TRUE(game->driver().Tap("nextHintBtn1"));
    EXPECT_EQ(Revealed(), "100");
    EXPECT_EQ(user().keyNumber, 0);
    EXPECT_EQ(game->TextOf("KeyNumberText"), "×0");
    // The array counts from 0, so stage 8 has its entry at index 7.
    EXPECT_EQ(user().HintText1[7], 1);
}

TEST_F(HintDialog, ChallengeHintsBelongToTheDrawnStageAndSurviveItsRestart) {
    EnterChallenge(Run(100));
    OpenHints();
    // Opening has already bought hint 1, so this tap makes two hints and leaves 8 of the 10 keys.
    ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
    EXPECT_EQ(user().HintQM, 2);
    EXPECT_EQ(user().keyNumber, 8);
    EXPECT_EQ(game->StoredUserInt("KeyNumber"), 10);  // stored with the run's next save
    EXPECT_EQ(user().HintText1[99], 0);               // the puzzle mode's record is apart

    ASSERT_TRUE(game->driver().Tap("closeBtn"));
    Open("PauseMenuButton");
    ASSERT_TRUE(game->driver().Tap("resumebtn"));
    game->Frames(3);
    OpenHints();
    EXPECT_EQ(Revealed(), "110");
    EXPECT_EQ(user().keyNumber, 8);

    ASSERT_TRUE(game->driver().Tap("closeBtn"));
    // Moving on to the next drawn stage starts its hints afresh. Opening the dialog there buys
    // hint 1 again, which brings HintQM back to 1 and the keys from 8 to 7.
    Pass();
    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded("Scenes/GameStage/101"); }));
    OpenHints();
    EXPECT_EQ(Revealed(), "100");
    EXPECT_EQ(user().HintQM, 1);
    EXPECT_EQ(user().keyNumber, 7);
}

TEST_F(HintDialog, IdiomHintsShowThreeOfTheBoardsIdiomsEach) {
    // Hint n takes three idioms starting at index 3 × (n - 1), so hint 3 takes the seventh to the
    // ninth and the tenth is not shown.
    HintPanel::idionAnswers = [] {
        return std::vector<std::string>{"一心一意", "二话不说", "三心二意", "四面八方", "五光十色",
                                        "六神无主", "七上八下", "八仙过海", "九牛一毛", "十全十美"};
    };
    EnterWordMode(PatternNumber::Idiom);
    OpenHints();
    EXPECT_EQ(game->TextOf("hintText1"), "一心一意,二话不说,三心二意");
    ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
    ASSERT_TRUE(game->driver().Tap("nextHintBtn3"));
    EXPECT_EQ(game->TextOf("hintText2"), "四面八方,五光十色,六神无主");
    EXPECT_EQ(game->TextOf("hintText3"), "七上八下,八仙过海,九牛一毛");
    EXPECT_EQ(user().HintCY, 3);
    EXPECT_EQ(user().keyNumber, 7);
}

TEST_F(HintDialog, MissingHintsShowEmptyTextsAndSayWhy) {
    struct Case {
        PatternNumber mode;
        const char* logged;
    };
    const Case cases[] = {
        {PatternNumber::Puzzle, "Id = 150 can not find"},  // a stage the table has no row for
        {PatternNumber::Idiom, "has 4 idioms drawn"},      // a board not fully drawn yet
    };
    // Four idioms fill hint 1 with three, leave one for hint 2 and none for hint 3.
    HintPanel::idionAnswers = [] {
        return std::vector<std::string>{"一心一意", "二话不说", "三心二意", "四面八方"};
    };
    // Makes stage 150 one that can be entered although the hint table has no row for it.
    RegisterTestStage(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Enter(c.mode, 150);
        // Created before the dialog opens, so messages from the opening count too, and anew for
        // each case, so one case's message cannot satisfy the other.
        engine::log::Capture log;
        OpenHints();
        ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
        ASSERT_TRUE(game->driver().Tap("nextHintBtn3"));
        // The hints count as bought and are shown even when there is no text for them.
        EXPECT_EQ(Revealed(), "111");
        EXPECT_TRUE(log.Contains(c.logged));
        if (c.mode == PatternNumber::Idiom) {
            EXPECT_EQ(game->TextOf("hintText2"), "四面八方");
        } else {
            EXPECT_EQ(game->TextOf("hintText2"), "");
        }
        EXPECT_EQ(game->TextOf("hintText3"), "");
    }
}
