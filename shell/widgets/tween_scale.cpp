/*
 * Fills in TweenWidget's hooks with the local scale, which Play sets to beginValue before it calls
 * Begin.
 */
#include "shell/widgets/tween_scale.h"

#include "engine/object.h"

namespace shell {

void TweenScale::Apply(engine::Vec3 value) {
    transform().SetLocalScale(value);
}
engine::Vec3 TweenScale::Read() const {
    return transform().localScale();
}
engine::TweenHandle TweenScale::Begin() {
    return engine::tween::Scale(gameObject(), endValue, duration);
}

}  // namespace shell
