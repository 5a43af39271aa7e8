#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"

namespace drawline {

// The home screen's intro, each time the screen opens: after a second the frame animation
// plays, then gives way to the title cloud, and the second cloud follows.
class HomePanelEffectDraw : public engine::Component {
public:
    engine::Ref<engine::Image> imageCloud;
    engine::Ref<engine::Image> imageCloud2;
    engine::Ref<engine::Image> imageFrames;  // carries the frame animation (shell::TweenSprite)

    void OnEnable() override;
    // The three images become transparent, ready for the next intro.
    void OnDisable() override;

private:
    engine::Routine Intro();
    void HideImages();
};

}  // namespace drawline
