#pragma once

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace shell {

// The shared shape of the value tweens a scene sets on an object (scale, rotation, anchored
// position): from beginValue to endValue whenever the component is enabled (with isStartPlay),
// stopped where it is when disabled. A subclass says how to set, read and tween the value.
class TweenWidget : public engine::Component {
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

    void OnEnable() override {
        if (isStartPlay) Play();
    }
    void OnDisable() override { Stop(); }

    void Play() {
        m_Tween.Kill();
        Apply(beginValue);
        m_Tween = Begin().SetEase(ease).SetLoops(loops, loopType).SetDelay(delay);
    }
    void Stop() { m_Tween.Kill(); }
    void RecordBeginValue() { beginValue = Read(); }
    void RecordEndValue() { endValue = Read(); }

protected:
    virtual void Apply(engine::Vec3 value) = 0;
    virtual engine::Vec3 Read() const = 0;
    virtual engine::TweenHandle Begin() = 0;
};

}  // namespace shell
