#pragma once

namespace engine {
class Object;
class Toggle;
}  // namespace engine

namespace shell {

// The way back from the stage list and the mode entry screens: the mode chooser when the host
// offers it, else the home screen; every other menu screen is hidden.
void ShowChooserOrHome();

// Sets a screen's music and sound toggles to the stored mute keys ("MusicMute", "SoundMute":
// 1 = muted); a toggle that changes reports it to its handlers. The objects beside them show
// while muted.
void ShowStoredMuteKeys(engine::Toggle* music, engine::Object* musicMuted, engine::Toggle* sound,
                        engine::Object* soundMuted);

// The sound toggle's change on both menu screens: click (still heard when turning sounds off),
// then store the new mute flag and show the muted mark.
void SoundToggleChanged(bool on, engine::Object* soundMuted);
// The music toggle's change on the chooser and the pause dialog: store the new mute flag, click,
// restart the current mode's music, and show the muted mark.
void MusicToggleChanged(bool on, engine::Object* musicMuted);

}  // namespace shell
