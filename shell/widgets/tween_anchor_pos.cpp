/*
 * Supplies the anchored-position side of a tween: writing a value, reading it back and starting
 * the move, with z ignored.
 */
#include "shell/widgets/tween_anchor_pos.h"

#include "engine/object.h"

namespace shell {

void TweenAnchorPos::Apply(engine::Vec3 value) {
    transform().SetAnchoredPosition(value.xy());
}
engine::Vec3 TweenAnchorPos::Read() const {
    return transform().anchoredPosition();
}
engine::TweenHandle TweenAnchorPos::Begin() {
    return engine::tween::AnchorPos(gameObject(), endValue.xy(), duration)
        .OnStepComplete([me = engine::Ref<TweenAnchorPos>(this)] {
            // The weak reference reads null once the component is gone, so onFinished is then
            // skipped.
            if (TweenAnchorPos* t = me.get())
                if (t->onFinished) t->onFinished();
        });
}

}  // namespace shell
