#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 44: the big "过关" button does nothing when tapped; dragged aside, it uncovers the real
// one, whose tap passes (every tap again). No wrong outcome.
class Stage44 : public Stage<Stage44> {
public:
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Image> image;  // the tick
    engine::Ref<engine::Camera> camera;

    static constexpr Verdicts<Stage44, engine::Image> kVerdicts{.tick = &Stage44::image,
                                                                .wrong = nullptr};

    void Qmove(engine::Button* button);  // drag of the big button
    void Enteer();                       // the real button
};

}  // namespace stages
