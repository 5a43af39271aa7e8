#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_events.h"

namespace shell {

// A press-and-hold button: onClickDown when a press begins, onPress every frame once the press
// has lasted longer than `interval` on the scaled game clock (once per press with invokeOnce),
// onRelease when the press ends. Handlers are bound by the scenes. The object needs a raycast
// target (an image) to receive the press.
class RepeatButton : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
public:
    engine::Vec2 position;  // pointer position at the last press, release or exit
    bool interactable = true;
    bool invokeOnce = false;
    bool hadInvoke = false;
    float interval = 0.1f;
    bool isPointerDown = false;
    float recordTime = 0;
    engine::Event<> onClickDown;
    engine::Event<> onPress;
    engine::Event<> onRelease;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
    void Update() override;
    void OnDisable() override { isPointerDown = false; }

    void RemoveAddListener();
};

}  // namespace shell
