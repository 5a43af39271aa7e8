#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "shell/base/panel.h"

namespace core {
class HintRow;
}
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {

// The hint dialog, opened by the head-up display's hint button with the time scale at 0. Each
// puzzle stage has three hints bought one after another with keys (the idiom board has three
// too: three of its idioms each). Opening the dialog reveals the first hint, buying it if it
// was not bought before; the buttons of the second and third hints buy them. Without keys it
// offers a rewarded video (the offer `Gg`), whose key arrives later from the host.
class HintPanel : public Panel {
public:
    // The idioms of the current board in drawing order; the idiom board points this at its own
    // answers (IdionTool's strAnswer). Unset, or shorter than nine, the missing idioms are
    // empty. It is wiring, not state: process resets leave it.
    static std::function<std::vector<std::string>()> idionAnswers;

    int HintCount = 0;                       // hint table rows; nothing reads it
    const core::HintRow* hintRow = nullptr;  // row of the current stage, when the table has it
    engine::Ref<engine::Object> Gg;          // the rewarded-video offer
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Object> hintLockimage1, hintLockimage2, hintLockimage3;
    engine::Ref<engine::Object> hintNeedKeys1, hintNeedKeys2, hintNeedKeys3;
    engine::Ref<engine::Button> nextHintBtn1, nextHintBtn2, nextHintBtn3;
    engine::Ref<engine::Text> hintText1, hintText2, hintText3;

    // Lays the dialog out (hidden) under the play canvas, sets the fields and binds the offer's
    // two buttons to CloseGg and diaoyong.
    static HintPanel* Build(engine::Object* parent);

    void Awake() override;
    // Pops in, fills the three hints of the mode, shows those already bought and reveals
    // (buying when needed) the first.
    void Show() override;

    void onClickCloseHint();
    void onClickHintBtn1();
    void onClickHintBtn2();
    void onClickHintBtn3();
    void ShowHintText1();
    void ShowHintText2();
    void ShowHintText3();
    void OpenGg();
    void CloseGg();
    void diaoyong();

private:
    struct Slot {
        engine::Object* lockImage;
        engine::Object* needKeys;
        engine::Object* buyButton;
        engine::Text* text;
    };
    Slot SlotOf(int n) const;
    void FillTexts();
    void ShowHintText(int n);
    // Hints of the current stage or board bought so far (only in the mode's own record).
    bool IsBought(int n) const;
    void BuyHint(int n);
    void OnClickHintBtn(int n);
};

}  // namespace shell
