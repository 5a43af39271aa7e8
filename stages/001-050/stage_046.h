#pragma once

#include <string_view>

#include "stages/common/stage.h"

namespace stages {

// Stage 46: the children's game on the playground, typed and confirmed.
class Stage46 : public TypedAnswerStage<Stage46> {
public:
    static constexpr std::string_view kAnswer = "老鹰抓小鸡";

    static constexpr Verdicts<Stage46, engine::Image> kVerdicts{
        .tick = &Stage46::image1, .cross = &Stage46::image2, .wrongDelay = 1};
};

}  // namespace stages
