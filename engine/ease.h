#pragma once

namespace engine {

// Easing curves: how a tween's progress (0 → 1 in time) maps to its value (0 → 1).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The eased value of progress `t`, clamped to [0, 1]. Exactly 0 at t = 0 and 1 at t = 1; back
// and elastic curves overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
