/*
 * Plays the frames by tweening a float from 0 to the last index and showing the frame nearest to
 * it. Play drops a running tween before it starts another, so two never drive the image together.
 */
#include "shell/widgets/tween_sprite.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"

namespace shell {

void TweenSprite::OnEnable() {
    if (isStartPlay) Play();
}

void TweenSprite::OnDisable() {
    m_Tween.Kill();
    ShowFrame(0);
}

engine::Image* TweenSprite::Target() const {
    return img ? img.get() : gameObject()->GetComponent<engine::Image>();
}

void TweenSprite::ShowFrame(int index) const {
    engine::Image* image = Target();
    // With no sprites even index 0 is out of range, so OnDisable can call this on an empty list.
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[index]);
}

void TweenSprite::Play() {
    m_Tween.Kill();
    if (sprites.empty() || !Target()) {
        engine::log::Warn("TweenSprite on '{}': no frames or no image to show them", name());
        return;
    }
    ShowFrame(0);
    // With 4 frames the value runs from 0 to 3, so frames 0 and 3 get half the time of frames 1
    // and 2.
    float last = static_cast<float>(sprites.size() - 1);
    m_Tween = engine::tween::Float(0, last, duration,
                                   [me = engine::Ref<TweenSprite>(this)](float value) {
                                       // Rounds a half to the even frame.
                                       if (TweenSprite* t = me.get())
                                           t->ShowFrame(static_cast<int>(std::nearbyint(value)));
                                   })
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(loop, engine::LoopType::Restart)
                  .SetOwner(gameObject());
}

}  // namespace shell
