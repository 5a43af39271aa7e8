#pragma once

#include <string_view>

#include "stages/common/stage.h"

namespace stages {

// Stage 102: the chancellor of Shu whom Liu Bei visited three times at his thatched cottage,
// by his four-character title, typed and confirmed.
class Stage102 : public TypedAnswerStage<Stage102> {
public:
    static constexpr std::string_view kAnswer = "卧龙先生";

    static constexpr Verdicts<Stage102, engine::Image> kVerdicts{.tick = &Stage102::image1,
                                                                 .cross = &Stage102::image2};
};

}  // namespace stages
