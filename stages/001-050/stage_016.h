#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 16: a hard shake swaps two pictures for good; a right and a wrong target.
class Stage16 : public Stage<Stage16> {
public:
    engine::Ref<engine::Object> obj1;  // shown before the shake
    engine::Ref<engine::Object> obj2;  // shown after it
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    ShakeCheck shake{2.0f};            // old_y, new_y, d_y
    float max_y = 0;                   // never used
    float min_y = 0;                   // never used
    int num = 0;                       // 1 once shaken

    static constexpr Verdicts<Stage16> kVerdicts{
        .tick = &Stage16::yes, .cross = &Stage16::rong, .pass = "SUU", .wrong = "Closeer"};

    void Update() override;

    void Succes() { PassVerdict(); }  // the right target
    void Rong() { WrongVerdict(); }   // the wrong one
};

}  // namespace stages
