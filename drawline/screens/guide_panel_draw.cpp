/*
 * Runs the guide's hand and its two ripple circles on tweens. ShowFingerDown repeats the hand's
 * approach, and at the end of each pass a callback checks whether the player is holding; if so,
 * RippleIfHeld swaps the approach for a resting hand and shrinking circles. ShowFingerUp sends the
 * hand back out once. The approach and the ripples loop without end, so both poses and OnDisable
 * first stop whatever is running.
 */
#include "drawline/screens/guide_panel_draw.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"

namespace drawline {

namespace {

// The hand comes from the lower right, large, and presses down on the outline's start.
constexpr engine::Vec2 kHandAway{345, -180};
constexpr engine::Vec2 kHandOnPress{121, -42};
constexpr float kHandAwayScale = 1.5f;
constexpr float kHandSeconds = 1;
constexpr float kRippleSeconds = 0.5f;
constexpr float kSecondRippleDelay = 0.25f;
constexpr engine::Ease kHandEase = engine::Ease::InOutCubic;

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetScale(engine::Object* object, float scale) {
    if (object) object->transform().SetLocalScale({scale, scale, 1});
}

bool PlayerHolds() {
    const engine::Input& input = engine::Engine::Get().input();
    return input.GetMouseButton(0) || input.touchCount() > 0;
}

}  // namespace

void GuidePanelDraw::ShowFingerDown() {
    SetActive(fingerDown, true);
    SetActive(fingerUp, false);
    StopTweens();
    SetScale(circle1TFM.get(), 1);
    SetScale(circle2TFM.get(), 1);
    engine::Object* hand = handTFM.get();
    if (!hand) return;
    hand->transform().SetAnchoredPosition(kHandAway);
    SetScale(hand, kHandAwayScale);
    engine::tween::AnchorPos(hand, kHandOnPress, kHandSeconds)
        .SetEase(kHandEase)
        .SetLoops(-1, engine::LoopType::Restart);
    // Both loops last kHandSeconds, so one callback, on the scale, marks the end of the whole
    // approach. A hold is therefore noticed only when a pass ends, up to a second after the press.
    engine::tween::Scale(hand, 1, kHandSeconds)
        .SetEase(kHandEase)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnStepComplete([this] { RippleIfHeld(); });
}

void GuidePanelDraw::RippleIfHeld() {
    engine::Object* hand = handTFM.get();
    if (!hand || !PlayerHolds()) return;
    // Ends both approach loops, including the one whose callback led here, so the ripples are
    // started once per approach.
    engine::tween::Kill(hand);
    hand->transform().SetAnchoredPosition(kHandOnPress);
    SetScale(hand, 1);
    engine::Object* circles[2] = {circle1TFM.get(), circle2TFM.get()};
    for (int k = 0; k < 2; ++k) {
        engine::Object* circle = circles[k];
        if (!circle) continue;
        engine::tween::Kill(circle);
        SetScale(circle, 1);
        // Circle 0 starts at once and circle 1 after 0.25 s, half of a 0.5 s ripple, so the two
        // shrink out of step.
        engine::tween::Scale(circle, 0, kRippleSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetDelay(kSecondRippleDelay * static_cast<float>(k));
    }
}

void GuidePanelDraw::ShowFingerUp() {
    SetActive(fingerUp, true);
    SetActive(fingerDown, false);
    StopTweens();
    SetScale(circle1TFM.get(), 1);
    SetScale(circle2TFM.get(), 1);
    engine::Object* hand = handTFM.get();
    if (!hand) return;
    // Starts from wherever the hand is, on the press or midway through an approach.
    engine::tween::AnchorPos(hand, kHandAway, kHandSeconds).SetEase(kHandEase);
    engine::tween::Scale(hand, kHandAwayScale, kHandSeconds).SetEase(kHandEase);
}

void GuidePanelDraw::OnDisable() {
    StopTweens();
}

void GuidePanelDraw::StopTweens() {
    for (engine::Object* o : {handTFM.get(), circle1TFM.get(), circle2TFM.get()})
        if (o) engine::tween::Kill(o);
}

}  // namespace drawline
