#include "shell/challenge_level_panel.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/menu_nav.h"

namespace shell {

void ChallengeLevelPanel::Update() {
    if (engine::Engine::Get().input().backPressed()) BackToHomeClick();
}

void ChallengeLevelPanel::BackToHomeClick() {
    core::AudioManager::PlaySound("click");
    core::AudioManager::PlayMusic("bgm", true);
    ShowChooserOrHome();
}

}  // namespace shell
