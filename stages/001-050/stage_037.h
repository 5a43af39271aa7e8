#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 37: the ketchup comes out only when the phone is turned over and jerked, so that the
// accelerometer's y reaches 1.5; the picture changes and the stage passes.
class Stage37 : public Stage<Stage37> {
public:
    engine::Ref<engine::Image> image;   // the picture before
    engine::Ref<engine::Image> image1;  // the picture after
    engine::Ref<engine::Image> yes;     // the tick
    float old_y = 0;                    // never used
    float new_y = 0;                    // this frame's y
    float max_y = 0, min_y = 0;         // never used
    float d_y = 0;                      // the value compared
    bool Lock = true;                   // the pass is still to come
    int num = 0;                        // 1 once the threshold was reached

    static constexpr Verdicts<Stage37, engine::Image> kVerdicts{.tick = &Stage37::yes,
                                                                .wrong = nullptr};

    void Update() override;
};

}  // namespace stages
