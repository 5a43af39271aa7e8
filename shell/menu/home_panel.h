#pragma once

#include "engine/ref.h"
#include "engine/ui/toggle.h"
#include "shell/base/panel.h"

namespace engine {
class Object;
}

namespace shell {

// The menu's home screen: the start button (to the mode chooser when the host offers it, else
// straight to the stage list), music and sound toggles in a settings pop-up, and the Back key,
// which asks the host to end the app.
class HomePanel : public Panel {
public:
    engine::Ref<engine::Toggle> musictoggle;     // on = music plays
    engine::Ref<engine::Toggle> soundtoggle;     // on = sounds play
    engine::Ref<engine::Object> musicCheckOpen;  // shown while music is muted
    engine::Ref<engine::Object> soundCheckOpen;  // shown while sounds are muted
    engine::Ref<engine::Object> setPanel;        // the settings pop-up
    bool isOn_music = true;
    bool isOn_sound = true;

    void Start() override;
    void Update() override;

    void onClickGameStart();
    void ToggleMusic_Changed(bool b);
    void ToggleSound_Changed(bool b);
    void onClickSetOpen();
    void onClickSetclose();
};

}  // namespace shell
