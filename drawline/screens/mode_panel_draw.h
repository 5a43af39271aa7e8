#pragma once

#include "drawline/screens.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace drawline {

// The mode screen: the level mode and the endless mode on two cards, one in front of the
// other. A swipe of more than 200 pixels brings the other card to the front; the front card
// starts its mode.
class ModePanelDraw : public ModeScreen {
public:
    static constexpr float kSwipePixels = 200;

    engine::Ref<engine::Text> textStar;
    engine::Ref<engine::Text> textMode;  // "1 / 2" or "2 / 2"
    engine::Ref<engine::Button> btnClassics;
    engine::Ref<engine::Button> btnEndless;
    int mode = 1;      // the card in front: 1 the level mode, 2 the endless mode
    engine::Vec3 pos;  // the pointer at the last press

    // The level card in front.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Show() override;
    void Refresh();
    void ChangeMode();

    void ButtonBack_Click();
    void ButtonClassics_Click();
    void ButtonEndless_Click();

private:
    void LayOut();
    // The release that ends a press seen on this screen is a swipe.
    bool IsSwipe(engine::Vec3 releasedAt) const;

    bool pressSeen_ = false;
};

}  // namespace drawline
