/*
 * Handles leaving the riddle entry screen: BackToHomeClick asks for the click and "bgm", then
 * ShowChooserOrHome picks the screen to show.
 */
#include "shell/guess_level_panel.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/menu_nav.h"

namespace shell {

void GuessLevelPanel::Update() {
    if (engine::Engine::Get().input().backPressed()) BackToHomeClick();
}

void GuessLevelPanel::BackToHomeClick() {
    core::AudioManager::PlaySound("click");
    core::AudioManager::PlayMusic("bgm", true);
    ShowChooserOrHome();
}

}  // namespace shell
