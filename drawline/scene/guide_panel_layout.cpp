#include "drawline/scene/play_parts.h"
#include "drawline/screens/guide_panel_draw.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace drawline::layout {

namespace {

// Where the fingertip presses: beside the outline's start, which lies at its left or bottom
// (the outline is centred on the screen). The hand's poses are placed relative to this group
// so that the pressing pose, at (121, -42) of it, lands there.
constexpr engine::Vec2 kPressPoint{-170, -240};
constexpr engine::Vec2 kPressPose{121, -42};
constexpr engine::Vec2 kHandSize{110, 140};
constexpr float kRippleSize = 110;

// A hand pose with its fingertip (the picture's top-left part) at the hand's origin.
engine::Object* AddPose(engine::Object* hand, const char* name, const char* sprite) {
    return kit::AddDecoration(hand, name, sprite, {kHandSize.x / 2 - 12, -kHandSize.y / 2 + 12},
                              kHandSize)
        ->gameObject();
}

}  // namespace

void BuildGuidePanel(engine::Object* uiRoot) {
    engine::Object* screen = AddScreen(uiRoot, "GuidePanel");
    auto* guide = screen->AddComponent<GuidePanelDraw>();
    engine::Object* group =
        kit::AddGroup(screen, "Guide", kPressPoint - kPressPose, {kHandSize.x, kHandSize.y});
    guide->circle1TFM = kit::AddDecoration(group, "circle1TFM", "DrawLine/Play/ripple", kPressPose,
                                           {kRippleSize, kRippleSize})
                            ->gameObject();
    guide->circle2TFM = kit::AddDecoration(group, "circle2TFM", "DrawLine/Play/ripple", kPressPose,
                                           {kRippleSize, kRippleSize})
                            ->gameObject();
    engine::Object* hand = kit::AddGroup(group, "handTFM", kPressPose, {0, 0});
    guide->handTFM = hand;
    guide->fingerDown = AddPose(hand, "fingerDown", "DrawLine/Play/finger_down");
    guide->fingerUp = AddPose(hand, "fingerUp", "DrawLine/Play/finger_up");
    guide->fingerUp->SetActive(false);
}

}  // namespace drawline::layout
