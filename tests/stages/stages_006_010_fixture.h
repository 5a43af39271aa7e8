#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pattern_number.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "game_harness.h"
#include "shell/modes/challenge_main.h"
#include "shell/play/ui_play.h"

// The game in the play scene on one of stages 6 to 10, played through the harness.
class Stages6To10 : public ::testing::Test {
protected:
    // Boots a fresh game and enters the stage in the mode; `afterBoot` may swap scenes in.
    void Enter(int stage, core::PatternNumber mode = core::PatternNumber::Puzzle,
               std::function<void()> afterBoot = {}) {
        harness::Options options;
        options.afterBoot = std::move(afterBoot);
        game.reset();  // one game at a time
        game = std::make_unique<harness::Game>(options);
        ASSERT_TRUE(game->UntilMenu());
        shell::ChallengeMain::Rongtime = 0;
        shell::ChallengeMain::Level = 1;
        shell::ChallengeMain::ChallengeCollections = std::vector<int>(30, stage);
        ASSERT_TRUE(game->EnterStage(stage, mode));
        game->Frames(1);
    }

    // The main component on "bg" (or on the named object) of the stage as it stands now.
    template <class T>
    T* StageOn(const char* object = "bg") {
        engine::Object* o = game->Find(object);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Steps until a fresh copy of the stage has replaced `old` (a reload).
    template <class T>
    bool UntilReloaded(const engine::Ref<T>& old, const char* object = "bg") {
        return game->StepUntil([&] { return !old && StageOn<T>(object) != nullptr; }, 3);
    }

    bool PassDialogOpen() {
        return game->IsActive("PassPanel") && shell::UIPlay::passPanel &&
               shell::UIPlay::passPanel->gameObject()->activeSelf();
    }

    // Leaves the stage midway the way a player can: pause, then restart the stage.
    void RestartFromPause() {
        ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
        game->Seconds(0.3);  // the dialog pops in
        ASSERT_TRUE(game->driver().Tap("resumebtn"));
        game->Frames(3);
    }

    static int Rongtime() { return shell::ChallengeMain::Rongtime; }

    std::unique_ptr<harness::Game> game;
};
