#pragma once

#include "shell/widgets/tween_widget.h"

namespace shell {

// Scales an object from beginValue to endValue (its local scale).
class TweenScale : public TweenWidget {
public:
    TweenScale() {
        beginValue = {1, 1, 1};
        endValue = {1, 1, 1};
    }

protected:
    void Apply(engine::Vec3 value) override;
    engine::Vec3 Read() const override;
    engine::TweenHandle Begin() override;
};

}  // namespace shell
