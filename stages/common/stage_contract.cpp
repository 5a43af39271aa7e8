#include "stages/common/stage_contract.h"

#include "core/audio_manager.h"
#include "core/user_data.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "shell/challenge_main.h"
#include "shell/ui_play.h"

namespace stages {

namespace {

constexpr float kPopScale = 3;
constexpr float kPopSeconds = 0.2f;

bool Allowed(const engine::Component& stage, const char* step) {
    if (IsStageLive(stage)) return true;
    engine::log::Info("{} from '{}' ignored: its scene is being removed", step, stage.name());
    return false;
}

}  // namespace

bool IsStageLive(const engine::Component& stage) {
    const engine::Object* o = stage.gameObject();
    return o && !o->destroyPending() && !stage.destroyPending() && o->scene() &&
           o->scene()->isLoaded();
}

void VerdictMark(engine::Object* mark, std::string_view clip) {
    if (!mark) {
        engine::log::Warn("VerdictMark: no mark to show for \"{}\"", clip);
        return;
    }
    engine::Vec3 home = mark->transform().position();
    core::AudioManager::PlaySound(clip, false, true);
    mark->transform().SetPosition({0, 0, 0});
    engine::tween::Scale(mark, kPopScale, 0);
    mark->SetActive(true);
    engine::tween::Scale(mark, 1, kPopSeconds);
    engine::tween::Move(mark, {home.x, home.y, 0}, kPopSeconds);
}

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

void PassReport(const engine::Component& stage) {
    if (!Allowed(stage, "PassReport")) return;
    shell::UIPlay::HideAllPanel();
    if (shell::UIPlay::passPanel) {
        shell::UIPlay::passPanel->Show();
    } else {
        engine::log::Error("PassReport from '{}': no pass dialog (is the play scene loaded?)",
                           stage.name());
    }
}

void WrongTryCount(const engine::Component& stage) {
    if (!Allowed(stage, "WrongTryCount")) return;
    if (core::UserData::Instance().patternNumber == core::PatternNumber::Challenge)
        shell::ChallengeMain::Rongtime += 1;
}

void StageRestart(const engine::Component& stage, std::string_view path) {
    if (!Allowed(stage, "StageRestart")) return;
    const std::string scene = shell::StageScene(core::UserData::Instance().levelIndex, path);
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.UnloadScene(scene);
    scenes.LoadScene(scene, engine::LoadMode::Additive);
    shell::UIPlay::HideAllPanel();
    if (shell::UIPlay::gamePanel) shell::UIPlay::gamePanel->Show();
}

}  // namespace stages
