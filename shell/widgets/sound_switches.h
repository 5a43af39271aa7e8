#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
class Toggle;
}  // namespace engine

// The music and sound switches of the home screen, the mode chooser and the pause dialog.
namespace shell {

// An on/off switch with a label on its left; the mark beside it shows while muted.
struct ToggleRow {
    engine::Toggle* toggle = nullptr;
    engine::Object* mutedMark = nullptr;
};
ToggleRow AddToggleRow(engine::Object* parent, const std::string& name, const std::string& label,
                       float y);

// Sets a screen's music and sound toggles to the stored mute keys ("MusicMute", "SoundMute":
// 1 = muted); a toggle that changes reports it to its handlers. The objects beside them show
// while muted.
void ShowStoredMuteKeys(engine::Toggle* music, engine::Object* musicMuted, engine::Toggle* sound,
                        engine::Object* soundMuted);

// The sound toggle's change: click (still heard when turning sounds off), then store the new
// mute flag and show the muted mark.
void SoundToggleChanged(bool on, engine::Object* soundMuted);
// The music toggle's change on the chooser and the pause dialog: store the new mute flag, click,
// restart `music` (the current mode's; none when empty), and show the muted mark.
void MusicToggleChanged(bool on, engine::Object* musicMuted, std::string_view music);

}  // namespace shell
