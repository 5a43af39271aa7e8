#include "wordmodes/word_scene_exit.h"

#include "core/audio_manager.h"
#include "core/pattern_number.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "shell/base/scene_names.h"
#include "shell/modes/challenge_main.h"

namespace wordmodes {

namespace {

// The scene the current mode plays in, besides the play scene.
std::string CurrentModeScene() {
    const core::UserData& user = core::UserData::Instance();
    switch (user.patternNumber) {
        case core::PatternNumber::Puzzle:
            return shell::StageScene(user.levelIndex);
        case core::PatternNumber::Challenge:
            return shell::StageScene(shell::ChallengeMain::CurrentStage());
        case core::PatternNumber::Riddle:
            return shell::kGuessScene;
        case core::PatternNumber::Idiom:
            return shell::kIdionScene;
        case core::PatternNumber::Menu:
        case core::PatternNumber::DrawLine:
            break;
    }
    return "";
}

}  // namespace

void ReturnToMenu() {
    engine::Engine& eng = engine::Engine::Get();
    const std::string scene = CurrentModeScene();
    if (!scene.empty()) {
        eng.time().timeScale = 1;
        eng.scenes().UnloadScene(scene);
        core::AudioManager::PlayMusic("bgm", true);
        eng.scenes().LoadScene(shell::kMenuScene);
    }
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
}

void LeaveUnplayable(std::string_view mode, std::string_view why) {
    engine::log::Error("{} cannot be played ({}); back to the menu", mode, why);
    ReturnToMenu();
}

}  // namespace wordmodes
