#pragma once

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// Runs onClick when clicked (pressed and released on it, without a drag) while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace engine
