#pragma once

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace shell {

// Turns an object's local Euler angles from beginValue to endValue (degrees, turns beyond 360
// included: 0 to 720 spins twice) whenever it is enabled; disabling stops it where it is.
class TweenRotation : public engine::Component {
public:
    bool isStartPlay = true;
    engine::Vec3 beginValue;
    engine::Vec3 endValue;
    float duration = 1;
    engine::Ease ease = engine::Ease::OutQuad;
    int loops = 1;  // -1: for ever
    engine::LoopType loopType = engine::LoopType::Restart;
    float delay = 0;
    engine::TweenHandle m_Tween;

    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

    void Play();
    void RecordBeginValue();
    void RecordEndValue();
};

}  // namespace shell
