#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "engine/ui/image.h"

namespace shell {

// A frame animation on a UI image: shows `sprites` one after another, `duration` seconds a
// pass, `loop` passes (-1: for ever), each pass from frame 0. Disabling stops it on frame 0.
class TweenSprite : public engine::Component {
public:
    std::vector<engine::SpriteRef> sprites;
    engine::Ref<engine::Image> img;  // the component's own image when unset
    float duration = 1;
    int loop = -1;
    bool isStartPlay = true;
    engine::TweenHandle m_Tween;

    void OnEnable() override;
    void OnDisable() override;

    void Play();

private:
    engine::Image* Target() const;
    void ShowFrame(int index) const;
};

}  // namespace shell
