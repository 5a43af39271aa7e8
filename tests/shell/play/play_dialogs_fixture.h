#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../test_stage.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "game_harness.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_names.h"
#include "shell/modes/challenge_main.h"

// The game at the menu with the test stage standing in for all 147 stages and an empty board
// standing in for each word scene ("GuessBoard" in "GameGuess", "IdionBoard" in "GameIdion"),
// for the play scene's dialogs.
class PlayDialogs : public ::testing::Test {
protected:
    static inline int guessBuilds = 0;
    static inline int idionBuilds = 0;

    void SetUp() override {
        guessBuilds = idionBuilds = 0;
        harness::Options options;
        options.afterBoot = [] {
            for (int n = 1; n <= shell::kStageCount; ++n) RegisterTestStage(n);
            engine::SceneManager& scenes = engine::Engine::Get().scenes();
            scenes.Register(shell::kGuessScene, [](engine::Scene&) {
                ++guessBuilds;
                kit::AddGroup(kit::AddCanvas("GuessCanvas"), "GuessBoard");
            });
            scenes.Register(shell::kIdionScene, [](engine::Scene&) {
                ++idionBuilds;
                kit::AddGroup(kit::AddCanvas("IdionCanvas"), "IdionBoard");
            });
        };
        game = std::make_unique<harness::Game>(options);
        ASSERT_TRUE(game->UntilMenu());
    }

    core::UserData& user() { return core::UserData::Instance(); }
    double timeScale() const { return engine::GetTime().timeScale; }

    // A challenge run over `drawn` (30 stages) at `level`, in its play scene.
    void EnterChallenge(const std::vector<int>& drawn, int level = 1) {
        shell::ChallengeMain::ChallengeCollections = drawn;
        shell::ChallengeMain::Level = level;
        shell::ChallengeMain::Rongtime = 0;
        ASSERT_TRUE(game->EnterStage(drawn[level - 1], core::PatternNumber::Challenge));
    }
    static std::vector<int> Run(int first) {
        std::vector<int> drawn;
        for (int k = 0; k < shell::ChallengeMain::kRunLength; ++k) drawn.push_back(first + k);
        return drawn;
    }

    // The riddle quiz or the idiom board in its play scene.
    void EnterWordMode(core::PatternNumber mode) {
        user().patternNumber = mode;
        ASSERT_TRUE(game->LoadScene(shell::kPlayScene));
        const char* scene =
            mode == core::PatternNumber::Riddle ? shell::kGuessScene : shell::kIdionScene;
        ASSERT_TRUE(game->StepUntil([&] { return game->IsSceneLoaded(scene); }, 2));
        game->Frames(1);
    }

    // Into the play scene of a mode: stage `stage` of the puzzle mode, step `level` of a
    // challenge run drawn as Run(stage), or the word mode's scene.
    void Enter(core::PatternNumber mode, int stage = 12, int level = 1) {
        switch (mode) {
            case core::PatternNumber::Puzzle:
                ASSERT_TRUE(game->EnterStage(stage));
                break;
            case core::PatternNumber::Challenge:
                EnterChallenge(Run(stage), level);
                break;
            default:
                EnterWordMode(mode);
                break;
        }
    }

    // How many loaded scenes bear the name (a restart leaves exactly one).
    static int ScenesNamed(const std::string& name) {
        int n = 0;
        for (engine::Scene* s : engine::Engine::Get().scenes().loadedScenes())
            if (s->name() == name) ++n;
        return n;
    }

    // Solves the current test stage and waits for the pass dialog.
    void Pass() {
        ASSERT_TRUE(game->driver().Tap("TestSolve"));
        ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("PassPanel"); }, 2));
    }

    // Opens a play dialog from the display and lets its pop-in end.
    void Open(const char* button) {
        ASSERT_TRUE(game->driver().Tap(button));
        game->Frames(15);
    }

    std::unique_ptr<harness::Game> game;
};
