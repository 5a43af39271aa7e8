#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 30: passes as soon as this stage's third hint has been bought in this process. No
// wrong outcome.
class Stage30 : public Stage<Stage30> {
public:
    engine::Ref<engine::Image> image;  // the tick
    bool Lock = true;                  // the pass is still to come

    // The tick is an image on the stage's canvas, popped by hand.
    static constexpr Verdicts<Stage30> kVerdicts{.wrong = nullptr};

    void Update() override;
};

}  // namespace stages
