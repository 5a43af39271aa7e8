/*
 * Runs one scale tween at a time, kept in m_Tween so that Play can replace it and Stop can end it.
 */
#include "shell/tween_scale.h"

#include "engine/object.h"

namespace shell {

void TweenScale::OnEnable() {
    if (isStartPlay) Play();
}

void TweenScale::Play() {
    engine::Object* self = gameObject();
    m_Tween.Kill();
    // Set before the tween is made, so the object already has its starting size during the delay.
    self->transform().SetLocalScale(beginValue);
    m_Tween = engine::tween::Scale(self, endValue, duration)
                  .SetEase(ease)
                  .SetLoops(loops, loopType)
                  .SetDelay(delay);
}

void TweenScale::Stop() {
    m_Tween.Kill();
}

void TweenScale::RecordBeginValue() {
    beginValue = transform().localScale();
}

void TweenScale::RecordEndValue() {
    endValue = transform().localScale();
}

}  // namespace shell
