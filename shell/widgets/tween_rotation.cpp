/*
 * Fills in TweenWidget's hooks with the local Euler angles; Begin passes just the end, because
 * Play has applied beginValue before it.
 */
#include "shell/widgets/tween_rotation.h"

#include "engine/object.h"

namespace shell {

void TweenRotation::Apply(engine::Vec3 value) {
    transform().SetLocalEulerAngles(value);
}
engine::Vec3 TweenRotation::Read() const {
    return transform().localEulerAngles();
}
engine::TweenHandle TweenRotation::Begin() {
    return engine::tween::LocalRotate(gameObject(), endValue, duration,
                                      engine::RotateMode::Beyond360);
}

}  // namespace shell
