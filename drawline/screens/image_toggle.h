#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace drawline {

// A switch drawn with two pictures: a click flips it and reports the new state; setting it from
// code only changes the picture.
class ImageToggle : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Image> image;  // shows the state
    engine::SpriteRef disableSprite;
    engine::SpriteRef enableSprite;
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);

    void OnPointerClick(const engine::PointerEvent& e) override;

private:
    bool _isOn = false;
};

}  // namespace drawline
