/*
 * Sends the Back key through the same handler as the back button, so sound, music and screen
 * change stay alike for both.
 */
#include "shell/game_idion_level_panel.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/menu_nav.h"

namespace shell {

void GameIdionLevelPanel::Update() {
    if (engine::Engine::Get().input().backPressed()) BackToHomeClick();
}

void GameIdionLevelPanel::BackToHomeClick() {
    core::AudioManager::PlaySound("click");
    core::AudioManager::PlayMusic("bgm", true);
    ShowChooserOrHome();
}

}  // namespace shell
