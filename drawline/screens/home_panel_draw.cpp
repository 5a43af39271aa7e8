/*
 * Switches between the home screen and the screens it leads to, and keeps the star total and the
 * two sound switches in step with the saved data and the audio service. The total is read again on
 * each Show, as it may have grown since. The switches hold no setting of their own: they are
 * filled from the mute flags when opened and write back to them when changed.
 */
#include "drawline/screens/home_panel_draw.h"

#include <string>

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "drawline/game.h"
#include "drawline/screens/audio_manager_draw.h"
#include "drawline/ui_draw.h"
#include "engine/log.h"
#include "engine/object.h"
#include "shell/base/scene_loads.h"

namespace drawline {

using core::AudioManager;

namespace {
void SetShown(engine::Toggle* toggle, bool shown) {
    if (toggle) toggle->gameObject()->SetActive(shown);
}
}  // namespace

void HomePanelDraw::Start() {
    ShowToggles(false);
    Refresh();
    core::SDK::GameBannerADprestrain();
}

void HomePanelDraw::Show() {
    HomeScreen::Show();
    Refresh();
}

void HomePanelDraw::Refresh() {
    // Without user data the label keeps its previous text.
    if (Game::userData && textStar) textStar->text = std::to_string(Game::userData->TotalStars());
}

void HomePanelDraw::ButtonStart_Click() {
    Hide();
    shell::ShowIfPresent(UIDraw::modePanel.get());
    AudioManager::PlaySound("click");
}

void HomePanelDraw::ButtonShare_Click() {
    shell::ShowIfPresent(UIDraw::sharePanel.get());
    AudioManager::PlaySound("click");
}

void HomePanelDraw::ButtonAD_Click() {
    engine::log::Info("ButtonAD_Click");
    AudioManager::PlaySound("click");
}

void HomePanelDraw::ButtonRank_Click() {
    engine::log::Info("ButtonRank_Click");
    AudioManager::PlaySound("click");
}

void HomePanelDraw::ButtonSet_Click() {
    AudioManager::PlaySound("click");
    // The sound switch stands for both here, since ShowToggles changes the two together.
    if (toggleSound && toggleSound->gameObject()->activeSelf()) {
        ShowToggles(false);
        return;
    }
    ShowToggles(true);
    // Set from the flags without reporting: the switches only show what is.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(!AudioManager::MusicMute());
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(!AudioManager::SoundMute());
}

void HomePanelDraw::ToggleSound_Changed(bool on) {
    engine::log::Info("ToggleSound_Changed");
    // A switch that is on means not muted, hence the negation. The flag is set before the click is
    // requested, so the click already comes under the new setting.
    AudioManager::SetSoundMute(!on);
    AudioManager::PlaySound("click");
}

void HomePanelDraw::ToggleMusic_Changed(bool on) {
    engine::log::Info("ToggleMusic_Changed");
    AudioManager::PlaySound("click");
    AudioManager::SetMusicMute(!on);
}

void HomePanelDraw::ButtonBack_Click() {
    AudioManager::PlaySound("click");
    AudioManagerDraw::StopMusic();
    shell::GoToMenu();
}

void HomePanelDraw::ShowToggles(bool shown) {
    SetShown(toggleSound.get(), shown);
    SetShown(toggleMusic.get(), shown);
}

}  // namespace drawline
