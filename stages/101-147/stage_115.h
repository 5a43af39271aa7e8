#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 115: what gets dirtier the more it washes? Water; every other answer is a wrong try.
class Stage115 : public Stage<Stage115> {
public:
    engine::Ref<engine::Object> Game1;  // the tick
    engine::Ref<engine::Object> Game2;  // the cross

    static constexpr Verdicts<Stage115> kVerdicts{.tick = &Stage115::Game1,
                                                  .cross = &Stage115::Game2};

    void OnClick1() { PassVerdict(); }   // the right answer
    void OnClick2() { WrongVerdict(); }  // a wrong one
};

}  // namespace stages
