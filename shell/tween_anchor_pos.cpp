/*
 * Drives the object's anchored position with a single tween kept in m_Tween, which Play replaces
 * and Stop kills.
 */
#include "shell/tween_anchor_pos.h"

#include "engine/object.h"

namespace shell {

void TweenAnchorPos::OnEnable() {
    if (isStartPlay) Play();
}

void TweenAnchorPos::Play() {
    engine::Object* self = gameObject();
    // Without this, a second Play would leave two tweens moving the same element.
    m_Tween.Kill();
    self->transform().SetAnchoredPosition(beginValue.xy());
    m_Tween = engine::tween::AnchorPos(self, endValue.xy(), duration)
                  .SetEase(ease)
                  .SetLoops(loops, loopType)
                  .SetDelay(delay)
                  .OnStepComplete([me = engine::Ref<TweenAnchorPos>(this)] {
                      // The callback holds a weak reference, so a cycle that completes after the
                      // component is gone does nothing.
                      if (TweenAnchorPos* t = me.get())
                          if (t->onFinished) t->onFinished();
                  });
}

void TweenAnchorPos::Stop() {
    m_Tween.Kill();
}

void TweenAnchorPos::RecordBeginValue() {
    beginValue = gameObject()->transform().anchoredPosition();
}

void TweenAnchorPos::RecordEndValue() {
    endValue = gameObject()->transform().anchoredPosition();
}

}  // namespace shell
