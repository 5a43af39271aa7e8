#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 54: the biggest animal is the elephant, however small it is drawn far away; a tap on
// it passes. The other animals take no taps: there is no wrong outcome.
class Stage54 : public Stage<Stage54> {
public:
    engine::Ref<engine::Image> image1;  // the tick

    static constexpr Verdicts<Stage54, engine::Image> kVerdicts{.tick = &Stage54::image1,
                                                                .wrong = nullptr};

    void Enter();  // the elephant
};

}  // namespace stages
