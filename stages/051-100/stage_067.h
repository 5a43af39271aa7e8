#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 67: eight immortals crossing the sea, spelt on a four-slot board. The pictures give
// their characters as often as they are tapped, the 24 cells once each until a wrong word
// refills them; only "八仙过海" passes.
class Stage67 : public WordBoardStage<Stage67> {
public:
    static constexpr const char* kName = "Stage67";
    static constexpr const char* kTiles = "海蓝波汹船剑涛求显过刻入木舟过人面珑各神八通仙亮";
    static constexpr const char* kAnswer = "八仙过海";

    static constexpr Verdicts<Stage67, engine::Image> kVerdicts{
        .tick = &Stage67::yes, .cross = &Stage67::no, .wrongDelay = 1.0f};
};

}  // namespace stages
