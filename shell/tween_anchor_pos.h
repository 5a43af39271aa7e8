#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace shell {

// Moves a UI element's anchored position from beginValue to endValue (x and y) whenever it is
// enabled, and calls onFinished at the end of every loop cycle. Disabling stops it where it is.
class TweenAnchorPos : public engine::Component {
public:
    bool isStartPlay = true;
    engine::Vec3 beginValue;
    engine::Vec3 endValue;
    float duration = 1;
    engine::Ease ease = engine::Ease::OutQuad;
    int loops = 1;  // -1: for ever
    engine::LoopType loopType = engine::LoopType::Restart;
    float delay = 0;
    std::function<void()> onFinished;
    engine::TweenHandle m_Tween;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Play();
    void Stop();
    void RecordBeginValue();
    void RecordEndValue();
};

}  // namespace shell
