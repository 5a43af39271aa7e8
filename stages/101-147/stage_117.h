#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 117: the real light switch hangs behind the painting; held upside down, the phone
// drops the painting. The switch in sight is a wrong try that hangs the painting back, and
// the phone must be turned over again once the cross has gone.
class Stage117 : public Stage<Stage117> {
public:
    engine::Ref<engine::Object> cover;  // the painting
    engine::Ref<engine::Object> game1;  // the tick
    engine::Ref<engine::Object> game2;  // the cross
    float old_y = 0;                    // never used
    float new_y = 0;                    // this frame's y
    float max_y = 0, min_y = 0;         // never used
    float d_y = 0;                      // never used
    bool Lock = true;                   // the tilt is awaited

    static constexpr Verdicts<Stage117> kVerdicts{.tick = &Stage117::game1,
                                                  .cross = &Stage117::game2};

    void Update() override;

    void OnClick1() { PassVerdict(); }  // the real switch
    void OnClick();                     // the switch in sight

    // The tilt check is armed again.
    void ResetAfterWrong() { Lock = true; }
};

}  // namespace stages
