/*
 * Runs one rotation tween at a time: Play kills the old one and sets beginValue at once, so a
 * start delay is spent in that pose.
 */
#include "shell/tween_rotation.h"

#include "engine/object.h"

namespace shell {

void TweenRotation::OnEnable() {
    if (isStartPlay) Play();
}

void TweenRotation::Play() {
    engine::Object* self = gameObject();
    m_Tween.Kill();
    self->transform().SetLocalEulerAngles(beginValue);
    m_Tween = engine::tween::LocalRotate(self, endValue, duration, engine::RotateMode::Beyond360)
                  .SetEase(ease)
                  .SetLoops(loops, loopType)
                  .SetDelay(delay);
}

// Takes the object's present angles as the start for the next Play.
void TweenRotation::RecordBeginValue() {
    beginValue = transform().localEulerAngles();
}

void TweenRotation::RecordEndValue() {
    endValue = transform().localEulerAngles();
}

}  // namespace shell
