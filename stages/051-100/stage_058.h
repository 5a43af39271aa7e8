#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 58: a man has fallen into the water; the answer labelled "救命" passes, any other is a
// wrong try. The label is compared exactly, so one with spaces around it is wrong.
class Stage58 : public Stage<Stage58> {
public:
    static constexpr const char* kAnswer = "救命";

    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross

    static constexpr Verdicts<Stage58, engine::Image> kVerdicts{.tick = &Stage58::image1,
                                                                .cross = &Stage58::image2};

    // A tap on an answer, with its label.
    void Enterr(engine::Text* label);
};

}  // namespace stages
