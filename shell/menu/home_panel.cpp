/*
 * Handles the home screen's input: starting the game, the settings pop-up, the two sound toggles
 * and the Back key. Fields such as setPanel and the toggles are filled by the layout code before
 * Start reads them.
 */
#include "shell/menu/home_panel.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_nav.h"
#include "shell/menu/menu_screens.h"
#include "shell/widgets/sound_switches.h"

namespace shell {

using core::AudioManager;

void HomePanel::Start() {
    ShowStoredMuteKeys(musictoggle.get(), musicCheckOpen.get(), soundtoggle.get(),
                       soundCheckOpen.get());
}

void HomePanel::Update() {
    // The topmost test comes first because TakeKeyDown consumes the key: while another panel is on
    // top, the press is left for that panel.
    if (CanvasUI::IsTopmost(this, {setPanel.get()}) &&
        engine::Engine::Get().input().TakeKeyDown(engine::Key::Back))
        core::SDK::QuiteGame();
}

void HomePanel::onClickGameStart() {
    if (core::SDK::IsOpenBox()) {
        AudioManager::PlayMusic("bgm", true);
        AudioManager::PlaySound("click");
        // Hiding comes before Show, as it would otherwise hide the chooser too.
        CanvasUI::HideAllPanel();
        if (ChoosePanel* chooser = CanvasUI::choosePanel.get()) chooser->Show();
        return;
    }
    // EnterMode plays the click and hides the panels itself, so neither is done on this path.
    EnterMode(core::PatternNumber::Puzzle);
}

void HomePanel::ToggleMusic_Changed(bool b) {
    isOn_music = b;
    // The toggle says "on" while the audio manager and the mark say "muted", hence the negations:
    // b = true unmutes the music and hides the mark.
    AudioManager::SetMusicMute(!b);
    AudioManager::PlaySound("click");
    AudioManager::PlayMusic("bgm", true);
    if (engine::Object* mark = musicCheckOpen.get()) mark->SetActive(!b);
}

void HomePanel::ToggleSound_Changed(bool b) {
    isOn_sound = b;
    SoundToggleChanged(b, soundCheckOpen.get());
}

void HomePanel::onClickSetOpen() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = setPanel.get()) popup->SetActive(true);
}

void HomePanel::onClickSetclose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = setPanel.get()) popup->SetActive(false);
}

}  // namespace shell
