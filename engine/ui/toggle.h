#pragma once

#include "engine/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch flipped by a click; its graphic (a checkmark) shows while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Reports a change on onValueChanged.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void OnEnable() override { ShowGraphic(); }
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
