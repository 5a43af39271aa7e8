#pragma once

#include "shell/widgets/tween_widget.h"

namespace shell {

// Turns an object's local Euler angles from beginValue to endValue (degrees, turns beyond 360
// included: 0 to 720 spins twice).
class TweenRotation : public TweenWidget {
protected:
    void Apply(engine::Vec3 value) override;
    engine::Vec3 Read() const override;
    engine::TweenHandle Begin() override;
};

}  // namespace shell
