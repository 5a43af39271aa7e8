#pragma once

#include "engine/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Base of the widgets a player operates (button, toggle, input field, scrollbar). It takes the
// press and release of the pointer itself, so a press on it never reaches a parent's handler.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
