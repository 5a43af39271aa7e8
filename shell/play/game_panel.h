#pragma once

#include <string>

#include "engine/ref.h"
#include "shell/base/panel.h"
#include "shell/base/scene_names.h"

namespace core {
class LevelRow;
}
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {

// The play scene's head-up display: level line, progress line, key count, the pause and hint
// buttons and the mode's clock. When it wakes it adds the stage or word scene of the current
// mode to the play scene and asks for the bottom banner.
class GamePanel : public Panel {
public:
    int levelCount = 0;                        // level table rows (puzzle and challenge modes)
    const core::LevelRow* levelRow = nullptr;  // row of the current stage, when the table has it
    engine::Ref<engine::Text> levelNumberTextTop;
    engine::Ref<engine::Text> levelNumberTextBottom;
    engine::Ref<engine::Text> keyNumberText;
    engine::Ref<engine::Object> timeDa;  // the clock, shown in the challenge and riddle modes
    engine::Ref<engine::Button> PauseMenuButton;
    engine::Ref<engine::Button> PauseHintButton;
    std::string path{kStageScenePath};

    // Lays the display out under the play canvas (top bar, clock) and sets the fields.
    static GamePanel* Build(engine::Object* parent);

    void Awake() override;
    // Activates the display and writes its texts for the mode.
    void Show() override;
    void UpdataKeyNumber();
    void onClickPauseGame();
    // Opens the hint dialog, in the modes that have hints; in the others it only clicks.
    void onClickHint();
};

// The display's key count: "×" + UserData.keyNumber.
std::string KeyCountText();

}  // namespace shell
