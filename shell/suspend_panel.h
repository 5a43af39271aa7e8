#pragma once

#include <string>

#include "engine/ref.h"
#include "shell/panel.h"
#include "shell/scene_names.h"

namespace engine {
class Button;
class Object;
class Text;
class Toggle;
}  // namespace engine

namespace shell {

// The pause dialog, opened by the head-up display's pause button with the time scale at 0.
// Its layout and fields are in place; so far only "continue" works (the rest of the dialog's
// behaviour is still to be written).
class SuspendPanel : public Panel {
public:
    engine::Ref<engine::Text> StyleText;
    engine::Ref<engine::Toggle> musictoggle;
    engine::Ref<engine::Toggle> soundtoggle;
    engine::Ref<engine::Object> musicCheckOpen;  // shown while the music is muted
    engine::Ref<engine::Object> soundCheckOpen;  // shown while the sounds are muted
    engine::Ref<engine::Button> SetOpenbtn;
    engine::Ref<engine::Object> setPanel;
    engine::Ref<engine::Button> SetClosebtn;
    engine::Ref<engine::Button> resumebtn;  // restart the stage, quiz or board
    engine::Ref<engine::Button> ReturnMenubtn;
    engine::Ref<engine::Button> continueGamebtn;
    engine::Ref<engine::Text> LevelNumberText;
    std::string path{kStageScenePath};
    bool isOn_music = false;
    bool isOn_sound = false;

    // Lays the dialog out (hidden) under the play canvas and sets the fields.
    static SuspendPanel* Build(engine::Object* parent);

    void Awake() override;
    // Continue: time runs again and the display shows.
    void OnclickReurnGamebtn();
};

}  // namespace shell
