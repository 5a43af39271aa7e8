#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 13: every month has a 28th day. A wrong answer counts at once, before its cross goes
// away.
class Stage13 : public Stage<Stage13> {
public:
    engine::Ref<engine::Object> rong;  // the cross
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> txt;   // hidden by the pass

    static constexpr Verdicts<Stage13> kVerdicts{.tick = &Stage13::yes,
                                                 .cross = &Stage13::rong,
                                                 .pass = "SUcc",
                                                 .wrong = "Loser",
                                                 .count = WrongCount::AtOnce};

    void Succes();  // the right answer
    void Rong();    // a wrong one
};

}  // namespace stages
