/*
 * Carries a stage's verdict to the shell. AnnouncePass and AnnounceWrong pop the mark and schedule
 * a method of the stage by name, so the stage continues after the delay. Each step first asks
 * Allowed whether the stage's scene is still live.
 */
#include "stages/common/stage_contract.h"

#include "core/user_data.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/modes/challenge_main.h"
#include "shell/play/ui_play.h"

namespace stages {

namespace {

bool Allowed(const engine::Component& stage, const char* step) {
    if (IsStageLive(stage)) return true;
    engine::log::Info("{} from '{}' ignored: its scene is being removed", step, stage.name());
    return false;
}

}  // namespace

void AnnouncePass(engine::Component& stage, engine::Object* tick, float delay, const char* method) {
    if (!Allowed(stage, "a pass")) return;
    VerdictMark(tick, kPassClip);
    stage.Invoke(method, delay);
}

void AnnounceWrong(engine::Component& stage, engine::Object* cross, float delay,
                   const char* method) {
    if (!Allowed(stage, "a wrong try")) return;
    VerdictMark(cross, kFailClip);
    stage.Invoke(method, delay);
}

void WrongTryCount(const engine::Component& stage) {
    // Checked again here because the scene may start to be removed during the delay between the
    // announcement and the scheduled method.
    if (!Allowed(stage, "WrongTryCount")) return;
    if (core::UserData::Instance().patternNumber == core::PatternNumber::Challenge)
        shell::ChallengeMain::Rongtime += 1;
}

void StageRestart(const engine::Component& stage, std::string_view path) {
    if (!Allowed(stage, "StageRestart")) return;
    const std::string scene = shell::StageScene(core::UserData::Instance().levelIndex, path);
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    // The running scene is unloaded first because the same name is loaded again right after it.
    scenes.UnloadScene(scene);
    scenes.LoadScene(scene, engine::LoadMode::Additive);
    shell::UIPlay::HideAllPanel();
    if (shell::UIPlay::gamePanel) shell::UIPlay::gamePanel->Show();
}

}  // namespace stages
