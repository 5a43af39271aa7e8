/*
 * Plays the riddle quiz in a running game with taps and stepped time, then compares the texts on
 * screen, the static run state in GuessMain and the stored preferences. A run goes from question 1
 * through ten answers and back to the menu, where the entry screen shows the best run and whether
 * the day still has a run left. The fixed clock decides which day that is, so it is set before a
 * run whose day matters. One test skips play and hands its numbers to GuessMain directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "shell/base/scene_names.h"
#include "shell/base/time_text.h"
#include "shell/modes/guess_main.h"
#include "word_play.h"
#include "wordmodes/game_guess_chosse.h"

using core::PatternNumber;
using shell::GuessMain;

namespace {

class RiddleQuiz : public WordPlay {
protected:
    // From the entry screen's start button into question 1.
    void StartFromEntry() {
        // An ASSERT in here ends this helper and not the test, which goes on until a check of its
        // own.
        OpenEntry(PatternNumber::Riddle);
        ASSERT_TRUE(game->driver().Tap("starGame"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded(shell::kGuessScene); }));
        ASSERT_TRUE(UntilQuestion(1));
    }
    bool StartOffered() { return game->IsActive("GuessLevelPanel/starGame"); }
};

}  // namespace

TEST_F(RiddleQuiz, AllRightRunIsRatedBestAndStoredWithItsDay) {
    SetClock(2024, 3, 7, 10);
    StartFromEntry();
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第1关");
    EXPECT_EQ(game->TextOf("LevelNumberTextBottom"), "1/10");
    PlayRun(std::vector<bool>(10, true));
    ASSERT_FALSE(HasFatalFailure());

    // Ten right answers of about a second each.
    EXPECT_EQ(GuessMain::numberCopy, 10);
    EXPECT_GE(GuessMain::TimedataCopy, 9);
    EXPECT_LE(GuessMain::TimedataCopy, 13);
    EXPECT_EQ(game->StoredInt("guessnumberCopy"), 10);
    EXPECT_EQ(game->StoredInt("guessTimedataCopy"), GuessMain::TimedataCopy);
    EXPECT_EQ(game->prefs().GetString("guessTimeDay"), "2024,3,7");
    // A second Prefs on the same file sees what has reached the disk, so the run must have been
    // saved without a quit.
    engine::Prefs disk;  // what a killed app leaves
    disk.Open(game->prefsFile().string());
    EXPECT_EQ(disk.GetInt("guessnumberCopy"), 10);
    EXPECT_EQ(disk.GetString("guessTimeDay"), "2024,3,7");
    EXPECT_FALSE(game->IsSceneLoaded(shell::kGuessScene));
    EXPECT_EQ(game->Music(), "bgm");

    // The menu opens the quiz's entry screen with the best run and no run left today.
    ASSERT_TRUE(game->IsActive("GuessLevelPanel"));
    EXPECT_FALSE(game->IsActive("Onepanel"));
    EXPECT_EQ(game->TextOf("timeLong"),
              "最佳测试时长：" + shell::TimeText(GuessMain::TimedataCopy));
    EXPECT_EQ(game->TextOf("ceShi"), "最佳测试情况：10/10");
    EXPECT_EQ(game->TextOf("zongHe"), "最佳综合得分：100");
    EXPECT_EQ(game->TextOf("shouShu"), "手速：优秀，30年老司机无误。");
    EXPECT_EQ(game->TextOf("zhengqueLv"), "正确率：全对，高智商人才啊！");
    EXPECT_EQ(game->TextOf("yunShi"), "今日运势：大概不能更加好运了。(今日剩余挑战次数：0)");
    EXPECT_FALSE(StartOffered());
    EXPECT_TRUE(game->IsActive("DoneToday"));
}

TEST_F(RiddleQuiz, AllWrongRunStoresNothingAndItsDayLastsUntilTheProcessEnds) {
    SetClock(2024, 3, 7, 10);
    StartFromEntry();
    ASSERT_TRUE(UntilQuestion(1));

    // A wrong tap: the cross on the tapped choice, 0.5 s later the tick on the right one, the
    // next question 0.5 s after that.
    const std::string wrong = WrongChoice(), right = RightChoice();
    ASSERT_TRUE(game->driver().Tap(wrong));
    EXPECT_TRUE(game->IsActive("no"));
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_EQ(game->WorldPosition("no"), game->WorldPosition(wrong + "/Text"));
    // 0.55 s is just past the tick's 0.5 s, and the 0.5 s further down makes 1.05 s, just past the
    // change to question 2 at 1 s.
    game->Seconds(0.55);
    ASSERT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->WorldPosition("yes"), game->WorldPosition(right + "/Text"));
    EXPECT_EQ(GuessMain::Level, 1);
    game->Seconds(0.5);
    EXPECT_EQ(GuessMain::Level, 2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("no"));

    ASSERT_TRUE(UntilQuestion(2));
    for (int q = 2; q <= 10; ++q) {
        Answer(false);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(GuessMain::number, 0);
    EXPECT_EQ(GuessMain::numberCopy, 0);
    // HasKey tells a value that was never written from a stored 0.
    EXPECT_FALSE(game->prefs().HasKey("guessnumberCopy"));
    EXPECT_FALSE(game->prefs().HasKey("guessTimeDay"));
    ASSERT_TRUE(game->IsActive("GuessLevelPanel"));
    EXPECT_TRUE(game->IsActive("Onepanel"));
    // Withheld although nothing was stored: the day is held in memory here.
    EXPECT_FALSE(StartOffered());

    // The day of a run that set no best run is not stored: a new process offers the run again.
    RestartOn(2024, 3, 7, 11);
    OpenEntry(PatternNumber::Riddle);
    EXPECT_TRUE(StartOffered());
    EXPECT_FALSE(game->IsActive("DoneToday"));
}

TEST_F(RiddleQuiz, OnceADayRuleFollowsTheCalendarDayAcrossMidnightAndRestarts) {
    SetClock(2024, 3, 7, 23, 58);
    StartFromEntry();
    PlayRun({true, true, true, true, true, true, true, true, false, false});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->IsActive("GuessLevelPanel"));
    EXPECT_FALSE(StartOffered());
    EXPECT_EQ(game->TextOf("zhengqueLv"), "正确率：良，一般一般啦！");
    EXPECT_EQ(game->TextOf("yunShi"), "今日运势：普普通通。(今日剩余挑战次数：0)");

    // Midnight passes while the entry screen is open.
    engine::Engine::Get().services().clock().AdvanceFixedTime(5 * 60);
    game->Frames(2);
    // The screen was not reopened, so it has to look at the day again while it is shown; the
    // rating stays and the count goes from 0 to 1.
    EXPECT_TRUE(StartOffered());
    EXPECT_EQ(game->TextOf("yunShi"), "今日运势：普普通通。(今日剩余挑战次数：1)");

    // The stored day came with the best run: the same day after a restart still has no run
    // left, the next one does.
    RestartOn(2024, 3, 7, 23, 59);
    OpenEntry(PatternNumber::Riddle);
    EXPECT_FALSE(StartOffered());
    EXPECT_EQ(game->TextOf("ceShi"), "最佳测试情况：8/10");
    // Two minutes later by the clock is enough: calendar dates are compared, not a span of 24
    // hours.
    RestartOn(2024, 3, 8, 0, 1);
    OpenEntry(PatternNumber::Riddle);
    EXPECT_TRUE(StartOffered());
}

TEST_F(RiddleQuiz, OnlyMoreRightAnswersMakeABetterRun) {
    struct Case {
        int bestRight, bestSeconds, right, seconds;
        bool replaced;
    };
    const Case cases[] = {
        {8, 100, 8, 50, false},  // as many right, faster: kept
        {8, 100, 9, 200, true},  // one more right, slower: replaced
        {8, 100, 7, 20, false},  // fewer right
        {0, 0, 0, 30, false},    // no right answers is no best run
        {0, 0, 1, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bestRight << " right in " << c.bestSeconds
                                        << " s, then " << c.right << " in " << c.seconds);
        // Clears what the row before left behind: the second row stores guessTimeDay, and the
        // third expects that key to be absent. The row's own numbers go in after ReadBestRun so
        // that reading cannot replace them.
        game->prefs().DeleteAll();
        GuessMain::ReadBestRun();
        GuessMain::numberCopy = c.bestRight;
        GuessMain::TimedataCopy = c.bestSeconds;
        GuessMain::number = c.right;
        GuessMain::Timedata = c.seconds;
        EXPECT_EQ(GuessMain::RecordFinishedRun("2024,3,7"), c.replaced);
        // The day is noted in memory whether or not the run was better, while its key is written
        // with a better run alone.
        EXPECT_EQ(GuessMain::TimeDay, "2024,3,7");
        EXPECT_EQ(GuessMain::numberCopy, c.replaced ? c.right : c.bestRight);
        EXPECT_EQ(GuessMain::TimedataCopy, c.replaced ? c.seconds : c.bestSeconds);
        EXPECT_EQ(game->prefs().HasKey("guessTimeDay"), c.replaced);
        if (c.replaced) {
            EXPECT_EQ(game->StoredInt("guessnumberCopy"), c.right);
            EXPECT_EQ(game->StoredInt("guessTimedataCopy"), c.seconds);
        }
    }
}

TEST_F(RiddleQuiz, ASecondTapWhileAMarkShowsIsIgnored) {
    ASSERT_TRUE(EnterPlay(PatternNumber::Riddle));
    ASSERT_TRUE(UntilQuestion(1));
    const std::string right = RightChoice(), wrong = WrongChoice();
    ASSERT_TRUE(game->driver().Tap(right));
    // Falls in the wait after the first tap, so it must neither show the cross nor count as an
    // answer.
    ASSERT_TRUE(game->driver().Tap(wrong));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("no"));
    ASSERT_TRUE(UntilQuestion(2));
    EXPECT_EQ(GuessMain::number, 1);
}

TEST_F(RiddleQuiz, RestartFromThePauseDialogDropsTheOldRunsPendingSteps) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "after a right answer" : "after a wrong answer");
        ASSERT_TRUE(EnterPlay(PatternNumber::Riddle));
        // Two right answers bring the run to question 3 with number 2, so a restart that resets
        // nothing would show below.
        PlayRun({true, true});
        ASSERT_FALSE(HasFatalFailure());
        const std::string choice = right ? RightChoice() : WrongChoice();
        ASSERT_TRUE(game->driver().Tap(choice));
        // The answer's steps are still pending when the player pauses and restarts.
        ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
        ASSERT_TRUE(game->IsActive("SuspendPanel"));
        ASSERT_TRUE(game->driver().Tap("resumebtn"));
        EXPECT_EQ(engine::GetTime().timeScale, 1);

        // Longer than the 1 s a wrong answer takes to reach the next question, so a step left over
        // from the old run would have moved Level off 1 by now.
        game->Seconds(2);
        EXPECT_EQ(GuessMain::Level, 1);
        EXPECT_EQ(GuessMain::number, 0);
        EXPECT_LE(GuessMain::Timedata, 2);
        EXPECT_FALSE(game->IsActive("yes"));
        EXPECT_FALSE(game->IsActive("no"));
        EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第1关");
        ASSERT_TRUE(UntilQuestion(1));
        Answer(true);
        EXPECT_EQ(GuessMain::Level, 2);
        EXPECT_EQ(GuessMain::number, 1);
        ASSERT_TRUE(game->LoadScene(shell::kMenuScene));
    }
}
