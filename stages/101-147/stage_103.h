#pragma once

#include <string_view>

#include "stages/common/stage.h"

namespace stages {

// Stage 103: the safe's code. Each number on the note counts the closed loops of its digits
// (8 has two; 0, 6 and 9 one each), so 6886 opens it with 6.
class Stage103 : public TypedAnswerStage<Stage103> {
public:
    static constexpr std::string_view kAnswer = "6";

    static constexpr Verdicts<Stage103, engine::Image> kVerdicts{.tick = &Stage103::image1,
                                                                 .cross = &Stage103::image2};
};

}  // namespace stages
