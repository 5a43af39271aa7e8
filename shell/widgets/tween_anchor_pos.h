#pragma once

#include <functional>

#include "shell/widgets/tween_widget.h"

namespace shell {

// Moves a UI element's anchored position from beginValue to endValue (x and y), and calls
// onFinished at the end of every loop cycle.
class TweenAnchorPos : public TweenWidget {
public:
    std::function<void()> onFinished;

protected:
    void Apply(engine::Vec3 value) override;
    engine::Vec3 Read() const override;
    engine::TweenHandle Begin() override;
};

}  // namespace shell
