#pragma once

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace shell {

// Scales an object from beginValue to endValue whenever it is enabled (with isStartPlay);
// disabling stops it where it is.
class TweenScale : public engine::Component {
public:
    bool isStartPlay = true;
    engine::Vec3 beginValue{1, 1, 1};
    engine::Vec3 endValue{1, 1, 1};
    float duration = 1;
    engine::Ease ease = engine::Ease::OutQuad;
    int loops = 1;  // -1: for ever
    engine::LoopType loopType = engine::LoopType::Restart;
    float delay = 0;
    engine::TweenHandle m_Tween;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Play();
    void Stop();
    void RecordBeginValue();
    void RecordEndValue();
};

}  // namespace shell
