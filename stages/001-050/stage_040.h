#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 40: the light switch hides in the dark room; pressing it lights the lamp and passes,
// again at every press.
class Stage40 : public Stage<Stage40> {
public:
    engine::Ref<engine::Image> yes;    // the tick
    engine::Ref<engine::Image> image;  // the lamp lit, shown at the pass

    static constexpr Verdicts<Stage40, engine::Image> kVerdicts{.tick = &Stage40::yes,
                                                                .wrong = nullptr};

    void Enter();  // the hidden switch
};

}  // namespace stages
