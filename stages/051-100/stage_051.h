#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 51: the mother is Xiaoming's mother, so her second child is Xiaoming. Of the two
// children's pictures, Xiaoming passes and Erming is a wrong try.
class Stage51 : public Stage<Stage51> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross

    static constexpr Verdicts<Stage51, engine::Image> kVerdicts{
        .tick = &Stage51::image1, .cross = &Stage51::image2, .wrongDelay = 1};

    void Enter1();  // the wrong choice
    void Enter2();  // the right choice
};

}  // namespace stages
