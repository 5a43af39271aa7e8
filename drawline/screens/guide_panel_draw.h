#pragma once

#include "drawline/screens.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace drawline {

// The first-time player's guide over the drawing: a hand that presses down on the outline's
// start, with ripples while the player holds, and lifts once the stick is long enough. It takes
// no presses.
class GuidePanelDraw : public GuideScreen {
public:
    engine::Ref<engine::Object> fingerDown;  // the pressing pose
    engine::Ref<engine::Object> fingerUp;    // the lifting pose
    engine::Ref<engine::Object> handTFM;     // placed at the fingertip
    engine::Ref<engine::Object> circle1TFM;  // the ripples where the finger presses
    engine::Ref<engine::Object> circle2TFM;

    void ShowFingerDown() override;
    void ShowFingerUp() override;

    void OnDisable() override;

private:
    // Once the player holds, the hand rests on the press and the circles ripple.
    void RippleIfHeld();
    void StopTweens();
};

}  // namespace drawline
