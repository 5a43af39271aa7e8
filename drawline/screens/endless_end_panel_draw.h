#pragma once

#include "drawline/screens.h"
#include "engine/ref.h"

namespace engine {
class Text;
}

namespace drawline {

// The endless mode's end: the floors cleared, another run, or back to the mode screen.
class EndlessEndPanelDraw : public EndlessEndScreen {
public:
    engine::Ref<engine::Text> textCount;

    void SetCount(int n) override;

    void ButtonRestart_Click();
    void ButtonBack_Click();
    void ButtonShare_Click();
};

}  // namespace drawline
