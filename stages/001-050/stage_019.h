#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 19: two answers to a riddle. The right one shows the answer's picture and passes; the
// wrong one is a wrong try, counted at once, after which it can be tried again.
class Stage19 : public Stage<Stage19> {
public:
    engine::Ref<engine::Object> obj;   // shown by the right answer
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross

    static constexpr Verdicts<Stage19> kVerdicts{.tick = &Stage19::yes,
                                                 .cross = &Stage19::rong,
                                                 .wrong = "Waite",
                                                 .count = WrongCount::AtOnce};

    void Right();
    void Rong() { WrongVerdict(); }
};

}  // namespace stages
