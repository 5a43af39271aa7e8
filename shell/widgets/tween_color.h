#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"

namespace shell {

// Fades a UI graphic from beginColor to endColor, linearly, once per component: when it first
// runs. Without a graphic (its own or `g`) it does nothing.
class TweenColor : public engine::Component {
public:
    engine::Ref<engine::Graphic> g;
    engine::Color beginColor;
    engine::Color endColor;
    float duration = 1;
    float delay = 0;
    int loop = 1;
    engine::LoopType loopType = engine::LoopType::Restart;

    void Start() override;
};

}  // namespace shell
