#include "drawline/screens/image_toggle.h"

namespace drawline {

void ImageToggle::SetIsOn(bool on) {
    _isOn = on;
    if (image) image->SetSprite(on ? enableSprite : disableSprite);
}

void ImageToggle::OnPointerClick(const engine::PointerEvent& /*e*/) {
    SetIsOn(!_isOn);
    // A copy: the listener may rebind the toggle.
    if (std::function<void(bool)> report = onValueChanged) report(_isOn);
}

}  // namespace drawline
