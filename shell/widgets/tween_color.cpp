/*
 * Sets beginColor at once, before the tween's delay has run, then starts the tween on `g` or on
 * the object's own graphic.
 */
#include "shell/widgets/tween_color.h"

#include "engine/object.h"

namespace shell {

void TweenColor::Start() {
    engine::Graphic* graphic = g ? g.get() : gameObject()->GetComponent<engine::Graphic>();
    if (!graphic) return;
    graphic->SetColor(beginColor);
    engine::tween::Color(graphic, endColor, duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .SetLoops(loop, loopType);
}

}  // namespace shell
