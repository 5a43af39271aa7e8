#pragma once

#include <string>

#include "engine/ref.h"
#include "shell/base/panel.h"
#include "shell/base/scene_names.h"

namespace engine {
class Button;
class Object;
class Text;
class Toggle;
}  // namespace engine

namespace shell {

// The pause dialog, opened by the head-up display's pause button with the time scale at 0. It
// shows the mode and the progress in it, and offers continue, restart of the current stage,
// quiz or board, the way back to the menu, the music and sound switches and a settings pop-up.
// Continue, restart and return let time run again; the switches and the pop-up leave it still.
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

    // Sets the switches to the stored mute keys, then binds the seven handlers.
    void Awake() override;
    // Pops in and writes the title and the progress of the mode.
    void Show() override;

    void onClickSetOpen();
    void onClickSetclose();
    void ToggleMusic_Changed(bool b);
    void ToggleSound_Changed(bool b);
    // Restart: the current stage scene (or the board) again, or the riddle quiz from question 1.
    void OnclickNewgamebtn();
    // Back to the menu, which opens the mode's entry screen.
    void OnclickReturnMenubtn();
    // Continue: time runs again and the display shows.
    void OnclickReurnGamebtn();
};

}  // namespace shell
