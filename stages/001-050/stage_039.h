#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 39: the pancake is flipped by tossing the phone over (y at least 1.2), once for each
// side, with at least 2 s between the tosses; the second toss passes.
class Stage39 : public Stage<Stage39> {
public:
    engine::Ref<engine::Image> image1;  // raw
    engine::Ref<engine::Image> image2;  // after the first toss
    engine::Ref<engine::Image> image3;  // after the second
    engine::Ref<engine::Image> image4;  // the tick
    bool lockk = true;  // a toss is accepted
    bool Lock = true;   // the pass is still to come
    int num = 0;        // the picture step: 1 or 2 by tosses
    float d_y = 0;      // this frame's y

    static constexpr Verdicts<Stage39, engine::Image> kVerdicts{.tick = &Stage39::image4,
                                                                .wrong = nullptr};

    Stage39();
    void Update() override;

private:
    void DelectLock();
};

}  // namespace stages
