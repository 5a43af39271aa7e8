/*
 * Turns pointer events into press, hold and release events: the handlers record the state of the
 * press, and Update polls it each frame.
 */
#include "shell/widgets/repeat_button.h"

#include "engine/engine.h"

namespace shell {

void RepeatButton::OnPointerDown(const engine::PointerEvent& e) {
    isPointerDown = true;
    recordTime = static_cast<float>(engine::GetTime().time);
    position = e.position;
    onClickDown.Invoke();
}

void RepeatButton::OnPointerUp(const engine::PointerEvent& e) {
    isPointerDown = false;
    // Cleared so that the next press can fire again under invokeOnce.
    hadInvoke = false;
    position = e.position;
    onRelease.Invoke();
}

void RepeatButton::OnPointerExit(const engine::PointerEvent& e) {
    // Sliding off ends the hold; sliding back on does not resume it.
    isPointerDown = false;
    hadInvoke = false;
    position = e.position;
}

void RepeatButton::Update() {
    if (invokeOnce && hadInvoke) return;
    if (!interactable || !isPointerDown) return;
    // recordTime is not moved on, so after a press at 2.0 with interval 0.1 every frame later than
    // 2.1 fires.
    if (static_cast<float>(engine::GetTime().time) - recordTime > interval) {
        onPress.Invoke();
        hadInvoke = true;
    }
}

void RepeatButton::RemoveAddListener() {
    onClickDown.RemoveAllListeners();
    onPress.RemoveAllListeners();
    onRelease.RemoveAllListeners();
}

}  // namespace shell
