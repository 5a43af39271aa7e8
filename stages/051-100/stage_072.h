#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 72: a shake of the phone swaps the picture once; from then on the button passes.
// Before the shake the button does nothing. No wrong outcome.
class Stage72 : public Stage<Stage72> {
public:
    engine::Ref<engine::Object> gam1;  // the picture before the shake
    engine::Ref<engine::Object> gam2;  // the picture after it
    engine::Ref<engine::Object> gam3;  // the tick
    int num = 0;                       // 1 once the shake has been seen
    ShakeCheck shake{1.3f};            // old_y, new_y, d_y
    bool Lock = true;                  // the shake is still awaited

    static constexpr Verdicts<Stage72> kVerdicts{.tick = &Stage72::gam3, .wrong = nullptr};

    void Update() override;

    void Enterr();  // the button
};

}  // namespace stages
