/*
 * Follows the game from its title to the menu and into play, and checks which screens, music and
 * host calls each menu entry brings. The first entry after a boot behaves differently from later
 * ones, so tests of a later entry first reach the menu and then load it again. The mode left in
 * UserData at that moment decides the screen shown above the home or chooser screen. The last test
 * needs no game: it runs the boot's check for stages without a scene on a scene manager of its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording_audio_output.h"
#include "engine/scene.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"
#include "shell/boot/stage_scene_check.h"
#include "shell/menu/canvas_ui.h"
#include "test_stage.h"

using core::PatternNumber;
using core::UserData;

namespace {

using Screens = std::vector<std::string>;

// Back from the play scene to the menu by the pass dialog's return button, in a mode.
void ReturnFromPlay(harness::Game& game, PatternNumber mode) {
    ASSERT_TRUE(game.EnterStage(7));
    // Written after EnterStage and before the menu loads, because the menu reads the mode on
    // entry. This lets every mode be tested without playing it.
    UserData::Instance().patternNumber = mode;
    ASSERT_TRUE(game.LoadScene(shell::kMenuScene));
}

harness::Options WithTestStage(bool openBox) {
    harness::Options options;
    options.openBox = openBox;
    // Stage 7 is the number that the tests using these options enter.
    options.afterBoot = [] { RegisterTestStage(7); };
    return options;
}

}  // namespace

TEST(StartUp, TheTitleShowsForAboutTwoSecondsThenMenuMusicAndMenuTogether) {
    harness::Game game;
    game->Frames(3);
    EXPECT_TRUE(game.IsActive("text:QuimboTovrel"));
    EXPECT_TRUE(game.IsSceneLoaded(shell::kLaunchScene));

    // With the three frames above, this stops just short of two seconds; the next 0.25 carries the
    // game past the switch. Music and menu must both be absent before that step and both present
    // after it.
    game.Seconds(1.85);
    EXPECT_EQ(game.SoundsStarted("bgm"), 0);
    EXPECT_FALSE(game.IsSceneLoaded(shell::kMenuScene));

    game.Seconds(0.25);
    EXPECT_EQ(game.SoundsStarted("bgm"), 1);
    EXPECT_EQ(game.Music(), "bgm");
    EXPECT_TRUE(game.IsSceneLoaded(shell::kMenuScene));
    EXPECT_FALSE(game.IsSceneLoaded(shell::kLaunchScene));
    // The services outlive the first scene; the start-up component does not.
    EXPECT_TRUE(game.IsActive("SDK"));
    EXPECT_TRUE(game.IsActive("AudioManager"));
    EXPECT_FALSE(game.IsActive("JumpToStart"));
    EXPECT_TRUE(UserData::Instance().userdataLoaded);

    // Three more seconds in the menu must not start the music a second time.
    game.Seconds(3);
    EXPECT_EQ(game.SoundsStarted("bgm"), 1);
}

TEST(StartUp, FirstMenuEntryShowsTheHomeScreenEvenWhenTheHostOffersTheChooser) {
    harness::Game game(WithTestStage(/*openBox=*/true));
    ASSERT_TRUE(game.UntilMenu());
    game->Frames(1);
    EXPECT_EQ(game.ActiveScreens(), Screens{"HomePanel"});
    EXPECT_EQ(shell::CanvasUI::GameOne, 1);
    // On the first entry the host is not even asked about the chooser, so its offer cannot matter.
    EXPECT_TRUE(game.HostCalls("isOpenBox").empty());
}

TEST(StartUp, LaterMenuEntriesShowChooserOrHomeWithTheModesEntryScreenAbove) {
    struct Case {
        bool openBox;
        PatternNumber mode;
        Screens screens;
    };
    // The flag picks the base screen, ChoosePanel or HomePanel, and the mode adds its own entry
    // screen. Menu adds none, which leaves a single name.
    const Case cases[] = {
        {true, PatternNumber::Puzzle, {"LevelPanel", "ChoosePanel"}},
        {false, PatternNumber::Puzzle, {"LevelPanel", "HomePanel"}},
        {true, PatternNumber::Challenge, {"ChoosePanel", "ChallengeLevelPanel"}},
        {false, PatternNumber::Riddle, {"GuessLevelPanel", "HomePanel"}},
        {true, PatternNumber::Idiom, {"ChoosePanel", "GameIdionLevelPanel"}},
        {true, PatternNumber::Menu, {"ChoosePanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " box " << c.openBox);
        // A new game for each case, since a later menu entry can only be told from the first
        // within one boot.
        harness::Game game(WithTestStage(c.openBox));
        ASSERT_TRUE(game.UntilMenu());
        ReturnFromPlay(game, c.mode);
        Screens shown = game.ActiveScreens();
        // Both lists are sorted because the test is about which screens show, not about the order
        // they are reported in.
        std::sort(shown.begin(), shown.end());
        Screens expected = c.screens;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }
}

TEST(StartUp, EveryMenuEntryForgetsTheHintsBoughtForTheRunOrBoard) {
    harness::Game game(WithTestStage(false));
    ASSERT_TRUE(game.UntilMenu());
    ASSERT_TRUE(game.EnterStage(7, PatternNumber::Challenge));
    // Both counts are planted during play, so the zeros below must come from loading the menu.
    UserData::Instance().HintQM = 2;
    UserData::Instance().HintCY = 3;
    ASSERT_TRUE(game.LoadScene(shell::kMenuScene));
    EXPECT_EQ(UserData::Instance().HintQM, 0);
    EXPECT_EQ(UserData::Instance().HintCY, 0);
}

TEST(StartUp, ComingBackFromLineDrawingAsksForTheInterstitialFirstAndOpensNoEntryScreen) {
    harness::Game game(WithTestStage(true));
    ASSERT_TRUE(game.UntilMenu());
    UserData::Instance().patternNumber = PatternNumber::DrawLine;
    // Drops the calls made during boot, so the front of the list is the first call of this menu
    // entry.
    game.host()->Clear();
    ASSERT_TRUE(game.LoadScene(shell::kMenuScene));

    std::vector<engine::HostCall> calls = game.host()->Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().method, "showInteractionAD");
    EXPECT_EQ(calls.front().args, (std::vector<std::string>{"3", "插屏_返回"}));
    EXPECT_EQ(game.ActiveScreens(), Screens{"ChoosePanel"});
}

TEST(StartUp, WithoutAHostTheStartButtonLeadsThroughTheStageListIntoPlay) {
    harness::Options options;
    options.afterBoot = [] { RegisterTestStage(1); };
    harness::Game game(options);
    ASSERT_TRUE(game.UntilMenu());
    game->Frames(1);
    ASSERT_TRUE(game->Tap("StartButton"));
    EXPECT_EQ(UserData::Instance().patternNumber, PatternNumber::Puzzle);
    EXPECT_EQ(game.Music(), "tovrel");
    EXPECT_TRUE(game.IsActive("LevelPanel"));

    // The list's items are not taken to exist as soon as the panel shows, so the test waits for
    // the first one before tapping it.
    ASSERT_TRUE(game.StepUntil([&] { return game.IsActive("LevelItem1"); }, 2));
    ASSERT_TRUE(game->Tap("LevelItem1"));
    EXPECT_TRUE(game.StepUntil([&] { return game.IsSceneLoaded("Scenes/GameStage/1"); }));
    EXPECT_EQ(game.TextOf("LevelNumberTextTop"), "第1关");
    EXPECT_EQ(game.StoredUserInt("Levelindex"), 1);
}

// A stage number without a scene can be reached from neither the list nor a challenge draw:
// the boot names every such number in one error line.
TEST(StartUp, TheBootNamesTheStagesWithoutASceneInOneErrorLine) {
    // One lone number and one run of three, so the message must show both forms: "7" and "100 to
    // 102".
    const std::vector<int> missing{7, 100, 101, 102};
    engine::SceneManager scenes;
    // An empty builder is enough, because the check asks only whether a scene is registered and
    // these scenes are never loaded.
    auto add = [&scenes](int stage) { scenes.Register(shell::StageScene(stage), {}); };
    for (int stage = 1; stage <= shell::kStageCount; ++stage)
        if (std::find(missing.begin(), missing.end(), stage) == missing.end()) add(stage);
    engine::log::Capture log;
    EXPECT_EQ(shell::ReportStagesWithoutScene(scenes), missing);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::log::Level::Error);
    EXPECT_EQ(log.entries()[0].text,
              "no scene for stages 7, 100 to 102: the game cannot open them");

    // With the gaps filled the check must stay silent: an empty result and no log line at all.
    for (int stage : missing) add(stage);
    log.Clear();
    EXPECT_TRUE(shell::ReportStagesWithoutScene(scenes).empty());
    EXPECT_TRUE(log.entries().empty());
}
