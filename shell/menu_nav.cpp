/*
 * Picks the screen the player goes back to and keeps mute toggles, muted marks and the audio
 * manager's mute state in step, holding no state of its own and skipping widgets or panels that
 * are null.
 */
#include "shell/menu_nav.h"

#include <string>

#include "core/audio_manager.h"
#include "core/pattern_number.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/toggle.h"
#include "shell/canvas_ui.h"
#include "shell/menu_screens.h"

namespace shell {

void ShowChooserOrHome() {
    bool chooser = core::SDK::IsOpenBox();
    // Hiding has to come before Show, or the chosen screen would be hidden again with the rest.
    CanvasUI::HideAllPanel();
    Panel* back = chooser ? static_cast<Panel*>(CanvasUI::choosePanel.get())
                          : static_cast<Panel*>(CanvasUI::homePanel.get());
    if (back) back->Show();
}

void ShowStoredMuteKeys(engine::Toggle* music, engine::Object* musicMuted, engine::Toggle* sound,
                        engine::Object* soundMuted) {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    // A key that was never written reads as 0, so music starts unmuted; only the value 1 mutes.
    bool musicOff = prefs.GetInt(std::string(core::AudioManager::kMusicMuteKey), 0) == 1;
    if (music) music->SetIsOn(!musicOff);
    if (musicMuted) musicMuted->SetActive(musicOff);
    bool soundOff = prefs.GetInt(std::string(core::AudioManager::kSoundMuteKey), 0) == 1;
    if (sound) sound->SetIsOn(!soundOff);
    if (soundMuted) soundMuted->SetActive(soundOff);
}

void MusicToggleChanged(bool on, engine::Object* musicMuted) {
    core::AudioManager::SetMusicMute(!on);
    core::AudioManager::PlaySound("click");
    std::string_view music = core::MusicOf(core::UserData::Instance().patternNumber);
    // Runs when turning music off as well as on; a mode without a music name leaves the playing
    // track alone.
    if (!music.empty()) core::AudioManager::PlayMusic(music, true);
    if (musicMuted) musicMuted->SetActive(!on);
}

void SoundToggleChanged(bool on, engine::Object* soundMuted) {
    core::AudioManager::PlaySound("click");
    core::AudioManager::SetSoundMute(!on);
    if (soundMuted) soundMuted->SetActive(!on);
}

}  // namespace shell
