#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 88: the sleepy bat stands on its branch; held upside down, the phone hangs it from the
// branch the way bats sleep, and the stage passes. No wrong outcome.
class Stage88 : public Stage<Stage88> {
public:
    float old_y = 0, new_y = 0, max_y = 0, min_y = 0, d_y = 0;  // only new_y is written
    bool Lock = true;                                           // the pass is still to come
    engine::Ref<engine::Image> image;                           // the tick

    static constexpr Verdicts<Stage88, engine::Image> kVerdicts{.tick = &Stage88::image,
                                                                .wrong = nullptr};

    void Update() override;
};

}  // namespace stages
