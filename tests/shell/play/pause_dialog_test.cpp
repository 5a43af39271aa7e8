/*
 * Opens the pause dialog in the puzzle, challenge, riddle and idiom modes and checks what it
 * freezes, names, restarts, leaves and switches. Opening sets the time scale to 0, and continuing,
 * restarting or returning to the menu sets it back to 1. The state to be kept or reset sits in the
 * statics of ChallengeMain and GuessMain and in the user data, so tests write marked values there
 * before they tap. Build counters tell a scene that was loaded again from one that stayed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/recording_audio_output.h"
#include "engine/recording_host.h"
#include "engine/ui/toggle.h"
#include "play_dialogs_fixture.h"
#include "shell/base/scene_names.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/guess_main.h"

using core::PatternNumber;
using shell::ChallengeMain;
using shell::GuessMain;

namespace {

// Adds nothing to the fixture but gives these tests a suite name of their own.
class PauseDialog : public PlayDialogs {};

}  // namespace

TEST_F(PauseDialog, PauseFreezesTheChallengeClockAndAPendingStageCallUntilContinue) {
    EnterChallenge(Run(100));
    ASSERT_TRUE(game->StepUntil([] { return ChallengeMain::Timedata == 2; }, 3));
    ASSERT_TRUE(game->driver().Tap("TestSolve"));  // the pass step is due 1 s later
    // Half of the one-second delay is used up before the pause. After continuing, 0.2 s more makes
    // 0.7, still too early, and the panel must then come within another 0.5 s. A delay that ran on
    // during the pause would show it at once.
    game->Seconds(0.5);
    Open("PauseMenuButton");
    EXPECT_EQ(timeScale(), 0);
    game->Seconds(5);
    EXPECT_FALSE(game->IsActive("PassPanel"));
    EXPECT_EQ(ChallengeMain::Timedata, 2);
    EXPECT_EQ(game->TextOf("TimerNum"), "2秒");

    ASSERT_TRUE(game->driver().Tap("continueGamebtn"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(game->IsActive("SuspendPanel"));
    EXPECT_TRUE(game->IsActive("GamePanel"));
    game->Seconds(0.2);
    EXPECT_FALSE(game->IsActive("PassPanel"));
    EXPECT_TRUE(game->StepUntil([this] { return game->IsActive("PassPanel"); }, 0.5));
}

TEST_F(PauseDialog, TitleAndProgressNameTheModeAndTheStepInIt) {
    struct Case {
        PatternNumber mode;
        const char* title;
        const char* progress;
    };
    const Case cases[] = {
        {PatternNumber::Puzzle, "当前游戏模式\nQuimboTovrel解谜游戏", "(12/147)"},
        {PatternNumber::Challenge, "当前游戏模式\nQuimboTovrel全民大挑战", "(7/30)"},
        {PatternNumber::Riddle, "当前游戏模式\nQuimboTovrelQuimbo猜谜", "(4/10)"},
        {PatternNumber::Idiom, "当前游戏模式\nQuimboTovrel成语消消乐",
         "(3/???"
         ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Both counters are set for each row, so a title that read another mode's counter would
        // show the wrong number.
        GuessMain::Level = 4;
        user().idionLevel = 3;
        Enter(c.mode, c.mode == PatternNumber::Puzzle ? 12 : 100, 7);
        Open("PauseMenuButton");
        EXPECT_EQ(game->TextOf("StyleText"), c.title);
        EXPECT_EQ(game->TextOf("LevelNumberText"), c.progress);
        EXPECT_NEAR(game->Find("SuspendPanel")->transform().localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(PauseDialog, RestartAndReturnActOnTheCurrentModesStageQuizOrBoard) {
    struct Case {
        PatternNumber mode;
        std::string scene;            // the stage or word scene the mode plays in
        // A function and not a number, because the counter is read before and after the restart.
        std::function<int()> builds;  // how often that scene was built
        bool restartReloads;          // the riddle quiz restarts in place
        const char* entryScreen;      // shown over the home screen after the return
    };
    const Case cases[] = {
        {PatternNumber::Puzzle, "Scenes/GameStage/12", [] { return TestStage::builds; }, true,
         "LevelPanel"},
        {PatternNumber::Challenge, "Scenes/GameStage/102", [] { return TestStage::builds; }, true,
         "ChallengeLevelPanel"},
        {PatternNumber::Riddle, shell::kGuessScene, [] { return guessBuilds; }, false,
         "GuessLevelPanel"},
        {PatternNumber::Idiom, shell::kIdionScene, [] { return idionBuilds; }, true,
         "GameIdionLevelPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.mode, c.mode == PatternNumber::Puzzle ? 12 : 100, 3);
        // None of these are starting values, so the checks can tell kept from reset: the challenge
        // keeps 42 and 2, the idiom board keeps level 6, and the quiz goes from 5, 3 and 40 back
        // to 1, 0 and 0.
        ChallengeMain::Timedata = 42;
        ChallengeMain::Rongtime = 2;
        GuessMain::Level = 5;
        GuessMain::number = 3;
        GuessMain::Timedata = 40;
        GuessMain::Lock = false;
        GuessMain::timeLock = false;
        user().idionLevel = 6;
        // Read after entering, since entering has already built the scene.
        int builtBefore = c.builds();

        Open("PauseMenuButton");
        ASSERT_TRUE(game->driver().Tap("resumebtn"));
        game->Frames(3);
        // Exactly one scene of that name shows that a reload replaced the old one and did not
        // stack a second on top.
        EXPECT_EQ(ScenesNamed(c.scene), 1);
        EXPECT_EQ(c.builds(), builtBefore + (c.restartReloads ? 1 : 0));
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(game->IsActive("SuspendPanel"));
        EXPECT_TRUE(game->IsActive("GamePanel"));
        if (c.mode == PatternNumber::Challenge) {
            // The run goes on with the same drawn stage.
            EXPECT_EQ(ChallengeMain::Timedata, 42);
            EXPECT_EQ(ChallengeMain::Rongtime, 2);
            EXPECT_EQ(ChallengeMain::Level, 3);
            EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第3关");
        }
        if (c.mode == PatternNumber::Riddle) {
            EXPECT_EQ(GuessMain::Level, 1);
            EXPECT_EQ(GuessMain::number, 0);
            EXPECT_EQ(GuessMain::Timedata, 0);
            EXPECT_TRUE(GuessMain::Lock);
            EXPECT_TRUE(GuessMain::timeLock);
        }
        if (c.mode == PatternNumber::Idiom) {
            EXPECT_EQ(user().idionLevel, 6);
        }

        Open("PauseMenuButton");
        // Cleared here so that the banner calls counted below come from the return alone.
        game->host()->Clear();
        ASSERT_TRUE(game->driver().Tap("ReturnMenubtn"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsSceneLoaded(shell::kMenuScene); }));
        game->Frames(2);
        EXPECT_FALSE(game->IsSceneLoaded(c.scene));
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(game->Music(), "bgm");
        EXPECT_TRUE(game->IsActive("HomePanel"));
        EXPECT_TRUE(game->IsActive(c.entryScreen));
        EXPECT_EQ(game->HostCalls("closeBannerAD").size(), 1u);
        EXPECT_EQ(game->HostCalls("preloadedBannerAD").size(), 1u);
    }
}

TEST_F(PauseDialog, SwitchesShowTheStoredKeysAndTurnMusicAndSoundsOnAndOff) {
    // Stored before the play screen is entered, so its switches find the value when they wake.
    game->prefs().SetInt("MusicMute", 1);
    EnterChallenge(Run(100));
    game->audio().Clear();
    Open("PauseMenuButton");
    // Waking set the switches from the store without running their handlers.
    EXPECT_EQ(game->SoundsStarted("click"), 1);
    // They sit in the settings pop-up.
    EXPECT_FALSE(game->IsActive("musictoggle"));
    ASSERT_TRUE(game->driver().Tap("SetOpenbtn"));
    game->Frames(15);
    EXPECT_TRUE(game->IsActive("musictoggleMuted"));
    // The switch means "music on", the reverse of the stored key: MusicMute 1 gives a switch that
    // is off.
    EXPECT_FALSE(game->Find("musictoggle")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(game->IsActive("soundtoggleMuted"));

    ASSERT_TRUE(game->driver().Tap("musictoggle"));
    EXPECT_FALSE(core::AudioManager::MusicMute());
    // Unmuting starts the challenge's own track, once, even though the game is still paused.
    EXPECT_EQ(game->SoundsStarted("quanming"), 1);
    EXPECT_EQ(game->Music(), "quanming");
    EXPECT_FALSE(game->IsActive("musictoggleMuted"));

    ASSERT_TRUE(game->driver().Tap("soundtoggle"));
    EXPECT_TRUE(core::AudioManager::SoundMute());
    EXPECT_EQ(game->prefs().GetInt("SoundMute", -1), 1);
    EXPECT_TRUE(game->IsActive("soundtoggleMuted"));
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(PauseDialog, SettingsPopUpOpensAndClosesWhileTimeStandsStill) {
    ASSERT_TRUE(game->EnterStage(4));
    Open("PauseMenuButton");
    ASSERT_TRUE(game->driver().Tap("SetOpenbtn"));
    // The pop-up reaches full size within these frames while the time scale is 0, so its opening
    // must not depend on scaled time.
    game->Frames(15);
    ASSERT_TRUE(game->IsActive("setPanel"));
    EXPECT_NEAR(game->Find("setPanel")->transform().localScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(game->driver().Tap("SetClosebtn"));
    EXPECT_FALSE(game->IsActive("setPanel"));
    // Closing the settings leads back to the pause dialog, and the game stays frozen.
    EXPECT_TRUE(game->IsActive("SuspendPanel"));
    EXPECT_EQ(timeScale(), 0);
}
