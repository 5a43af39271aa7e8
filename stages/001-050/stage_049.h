#pragma once

#include <string_view>

#include "stages/common/stage.h"

namespace stages {

// Stage 49: Xiaoming is 7th from the front and 9th from the back; how long is the queue?
// He is counted from both ends, so 15, not 16.
class Stage49 : public TypedAnswerStage<Stage49> {
public:
    static constexpr std::string_view kAnswer = "15";

    static constexpr Verdicts<Stage49, engine::Image> kVerdicts{
        .tick = &Stage49::image1, .cross = &Stage49::image2, .wrongDelay = 1};
};

}  // namespace stages
