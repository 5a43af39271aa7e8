#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 31 to 35 in the play scene: entering a stage (or a stand-in scene in its place),
// answering a text field, reading the challenge's wrong tries.
class Stages31To35 : public StagePlay {
protected:
    // As Enter, but `afterBoot` runs after every boot, e.g. to build a stage's other form in
    // its place.
    void EnterWith(int stage, Mode mode, std::function<void()> afterBoot) {
        harness::Options options;
        options.afterBoot = std::move(afterBoot);
        game.reset();  // one game at a time
        game = std::make_unique<harness::Game>(options);
        ASSERT_TRUE(game->UntilMenu());
        shell::ChallengeMain::Rongtime = 0;
        shell::ChallengeMain::Level = 1;
        shell::ChallengeMain::ChallengeCollections =
            std::vector<int>(shell::ChallengeMain::kRunLength, stage);
        ASSERT_TRUE(game->EnterStage(stage, mode));
        game->Frames(2);
    }

    // Taps the field, rubs out `erase` characters, types `text` and ends the edit with the
    // keyboard's Enter.
    void Answer(const char* field, const std::string& text, int erase = 0) {
        ASSERT_TRUE(game->driver().Tap(field));
        for (int i = 0; i < erase; ++i) engine::Engine::Get().input().KeyBackspace();
        if (!text.empty()) game->driver().Type(text);
        engine::Engine::Get().input().KeyEnter();
        game->Frames(1);
    }

};
