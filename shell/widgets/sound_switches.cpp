/*
 * Builds the music and sound switches and keeps three things in step: the toggle, the muted mark
 * and the audio manager's mute flag. Toggles mean "on" while flags and marks mean "muted", so each
 * value is inverted on the way between them.
 */
#include "shell/widgets/sound_switches.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "shell/base/scene_kit.h"

namespace shell {

ToggleRow AddToggleRow(engine::Object* parent, const std::string& name, const std::string& label,
                       float y) {
    kit::AddText(parent, name + "Label", label, {-150, y}, kit::kHeadingSize, kit::color::kInk,
                 {160, 70});
    engine::Image* face = kit::AddImage(parent, name, "Menu/toggle_off", {40, y}, {130, 72});
    engine::Image* check =
        kit::AddImage(face->gameObject(), "Checkmark", "Menu/toggle_on", {}, {130, 72});
    // Lets presses through to the face, which carries the toggle.
    check->raycastTarget = false;
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    engine::Image* muted = kit::AddImage(parent, name + "Muted", "Menu/muted", {180, y}, {100, 56});
    muted->raycastTarget = false;
    muted->gameObject()->SetActive(false);
    return {toggle, muted->gameObject()};
}

void ShowStoredMuteKeys(engine::Toggle* music, engine::Object* musicMuted, engine::Toggle* sound,
                        engine::Object* soundMuted) {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    // A key never stored reads as 0, so both switches start on; a stored 1 turns the toggle off
    // and shows the mark.
    bool musicOff = prefs.GetInt(std::string(core::AudioManager::kMusicMuteKey), 0) == 1;
    if (music) music->SetIsOn(!musicOff);
    // Set directly rather than left to the toggle's handlers, which hear nothing when the toggle
    // already had the right value.
    if (musicMuted) musicMuted->SetActive(musicOff);
    bool soundOff = prefs.GetInt(std::string(core::AudioManager::kSoundMuteKey), 0) == 1;
    if (sound) sound->SetIsOn(!soundOff);
    if (soundMuted) soundMuted->SetActive(soundOff);
}

void MusicToggleChanged(bool on, engine::Object* musicMuted, std::string_view music) {
    // The flag is set before the music is started again, so the restart happens under the new
    // setting.
    core::AudioManager::SetMusicMute(!on);
    core::AudioManager::PlaySound("click");
    if (!music.empty()) core::AudioManager::PlayMusic(music, true);
    if (musicMuted) musicMuted->SetActive(!on);
}

void SoundToggleChanged(bool on, engine::Object* soundMuted) {
    // Must come before the mute, or the click that confirms switching sounds off would be
    // silenced.
    core::AudioManager::PlaySound("click");
    core::AudioManager::SetSoundMute(!on);
    if (soundMuted) soundMuted->SetActive(!on);
}

}  // namespace shell
