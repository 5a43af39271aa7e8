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

// The stage-passed dialog. Showing it freezes the game, does the progress bookkeeping of the
// mode (its row of the play modes says which), saves and asks for an interstitial; Next moves
// on, Return goes back to the menu.
class PassPanel : public Panel {
public:
    int levelCount = 0;                        // level table rows
    const core::LevelRow* levelRow = nullptr;  // row of the passed stage, when the table has it
    engine::Ref<engine::Text> StyleText;
    engine::Ref<engine::Button> ReturnMenubtn;
    engine::Ref<engine::Button> Nextbtn;
    engine::Ref<engine::Text> LevelNumber;
    std::string path{kStageScenePath};

    // Lays the dialog out (hidden) under the play canvas and sets the fields.
    static PassPanel* Build(engine::Object* parent);

    void Awake() override;
    void Show() override;
    void OnClickNextbtn();
    void OnClickReturnMenubtn();
    // Bound in the scene to the rating button.
    void OnClickGoodbtn();
};

}  // namespace shell
