/*
 * Moves a scrollbar between ten snap points by wheel, by a glide after a drag and by a delayed
 * opening position, and keeps a second bar at 1 minus its value. A drag runs TouchMoveStart,
 * TouchMoveEnd and then the IValue coroutine; Lock1 is false meanwhile, which also keeps the wheel
 * out. valueChange carries the mirror's value the other way and cuts a running glide short. The
 * number array has to stay in descending order, because NextPage and SnapTarget take the first
 * match of their scan.
 */
#include "shell/menu/scroll_tween.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/stage_flags.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"

namespace shell {

namespace {

// Empty text needs its own test, since strtof then leaves `end` on the terminator just as after a
// full parse. errno is cleared first because a successful call does not reset it.
float ParsePoint(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0) {
        engine::log::Warn("ScrollTween: snap point '{}' is not a number; 0 is used", text);
        return 0;
    }
    return value;
}

engine::Vec3 PointerScreenPosition() {
    return engine::Engine::Get().input().mousePosition();
}

}  // namespace

ScrollTween::ScrollTween() {
    RegisterMethod("LoadScrollBarValue", &ScrollTween::LoadScrollBarValue);
}

void ScrollTween::Start() {
    for (int i = 0; i < kPoints; ++i) number[i] = ParsePoint(str[i]);
    Invoke("LoadScrollBarValue", kOpenDelay);
    vect1 = {0, 0, 0};
    vect2 = {0, 0, 0};
}

void ScrollTween::Update() {
    const float wheel = engine::Engine::Get().input().wheelDelta();
    engine::Scrollbar* b = bar.get();
    if (wheel == 0 || !b || !Lock1) return;
    b->SetValue(NextPage(b->value(), /*down=*/wheel < 0));
    valueChangeCopy();
}

// kSame makes a value resting on a point count as that point despite rounding: from 0.665, down
// gives 0.555 and up gives 0.780. Beyond the last point either way, `value` comes back unchanged.
float ScrollTween::NextPage(float value, bool down) const {
    constexpr float kSame = 1e-3f;
    if (down) {
        for (int i = 0; i < kPoints; ++i)
            if (number[i] < value - kSame) return number[i];
    } else {
        for (int i = kPoints - 1; i >= 0; --i)
            if (number[i] > value + kSame) return number[i];
    }
    return value;
}

void ScrollTween::OnPointerEnter(const engine::PointerEvent&) {
    SetBarInteractable(true);
}

void ScrollTween::OnPointerExit(const engine::PointerEvent&) {
    SetBarInteractable(false);
}

void ScrollTween::SetBarInteractable(bool on) {
    if (engine::Scrollbar* b = bar.get()) b->interactable = on;
}

void ScrollTween::LoadScrollBarValue() {
    if (IsLoadedBarValue) return;
    engine::Scrollbar* b = bar.get();
    // A bar at 0 stays where it is, and IsLoadedBarValue stays false.
    if (!b || b->value() == 0) return;
    const core::UserData& user = core::UserData::Instance();
    // The list opens on the page that holds the current stage, so its tile shows whole (a
    // position in proportion to the stage number would cut its row at the top).
    if (user.maxLevel >= 13) b->SetValue(number[PageOfStage(user.levelIndex)]);
    valueChangeCopy();
    IsLoadedBarValue = true;
}

// Rounding the page size up leaves room for the last stages: 147 stages would give 15 a page, so
// stage 15 is on page 0 and stage 16 on page 1.
int ScrollTween::PageOfStage(int stage) {
    const int perPage = (core::kStageCount + kPoints - 1) / kPoints;
    return std::clamp((stage - 1) / perPage, 0, kPoints - 1);
}

void ScrollTween::TouchMoveStart() {
    if (!Lock1) return;
    // Lets the list write to the mirror bar again after valueChange stopped it.
    lockk = false;
    vect1 = PointerScreenPosition();
    Lock = true;
    Lock1 = false;
}

void ScrollTween::TouchMoveEnd() {
    // An end without an accepted start is ignored, such as a touch made during a glide.
    if (!Lock) return;
    Lock = false;
    SetBarInteractable(false);
    vect2 = PointerScreenPosition();
    if (vect2.y != vect1.y) {
        StartCoroutine(IValue());
    } else {
        Lock1 = true;
        SetBarInteractable(true);
    }
}

// At 0.700 a finger moving up gives 0.665 and one moving down gives 0.780. Unlike in NextPage, a
// value exactly on a point stays there.
float ScrollTween::SnapTarget(float value, bool fingerMovedUp) const {
    if (fingerMovedUp) {
        for (int i = 0; i < kPoints; ++i)
            if (number[i] <= value) return number[i];
    } else {
        for (int i = kPoints - 1; i >= 0; --i)
            if (number[i] >= value) return number[i];
    }
    return value;
}

engine::Routine ScrollTween::IValue() {
    engine::Scrollbar* b = bar.get();
    if (!b) {
        Lock1 = true;
        co_return;
    }
    bool up = vect2.y > vect1.y;
    float target = SnapTarget(b->value(), up);
    float step = up ? -kStep : kStep;
    vect1 = vect2;
    // The bar covers its range in 1 / kStep steps; a list that cannot move never gets there.
    for (int steps = 0; steps <= static_cast<int>(1 / kStep) + 1; ++steps) {
        b->SetValue(b->value() + step);
        co_await engine::WaitForSeconds(kStepSeconds);
        // The bar is fetched again because it may have gone during the wait.
        b = bar.get();
        if (!b) co_return;
        if (up ? b->value() <= target : b->value() >= target) break;
    }
    // The last step can overshoot: from 0.700 towards 0.665 the fourth step reaches 0.660, so the
    // exact point is set here.
    b->SetValue(target);
    valueChangeCopy();
    Lock1 = true;
    SetBarInteractable(true);
}

void ScrollTween::valueChange() {
    lockk = true;
    StopAllCoroutines();
    engine::Scrollbar* b = bar.get();
    engine::Scrollbar* mirror = val.get();
    if (b && mirror) b->SetValue(1 - mirror->value());
    // A glide stopped above can no longer release the lock itself.
    Lock1 = true;
    SetBarInteractable(true);
}

void ScrollTween::valueChangeCopy() {
    if (lockk) return;
    engine::Scrollbar* b = bar.get();
    engine::Scrollbar* mirror = val.get();
    // Without notifying: the mirror's own change handler is for the player's moves only.
    if (b && mirror) mirror->SetValueWithoutNotify(1 - b->value());
}

}  // namespace shell
