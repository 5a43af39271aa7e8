#pragma once

#include "engine/ref.h"
#include "shell/panel.h"

namespace core {
class HintRow;
}
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {

// The hint dialog, opened by the head-up display's hint button with the time scale at 0.
// Its layout and fields are in place; so far only closing works (buying and showing hints is
// still to be written).
class HintPanel : public Panel {
public:
    int HintCount = 0;
    const core::HintRow* hintRow = nullptr;
    engine::Ref<engine::Object> Gg;  // the rewarded-video offer
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Object> hintLockimage1, hintLockimage2, hintLockimage3;
    engine::Ref<engine::Object> hintNeedKeys1, hintNeedKeys2, hintNeedKeys3;
    engine::Ref<engine::Button> nextHintBtn1, nextHintBtn2, nextHintBtn3;
    engine::Ref<engine::Text> hintText1, hintText2, hintText3;

    // Lays the dialog out (hidden) under the play canvas, sets the fields and binds the offer's
    // two buttons to CloseGg and diaoyong.
    static HintPanel* Build(engine::Object* parent);

    void Awake() override;
    void onClickCloseHint();
    void CloseGg();
    void diaoyong();
};

}  // namespace shell
