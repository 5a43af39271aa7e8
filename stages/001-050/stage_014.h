#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 14: the right thing tapped three times in a row passes; each tap sends a copy of a
// picture flying to a text. A wrong tap starts the count again and is a wrong try.
class Stage14 : public Stage<Stage14> {
public:
    static constexpr int kTaps = 3;
    static constexpr float kFlightSeconds = 0.3f;

    engine::Ref<engine::Object> obj;   // the cross
    engine::Ref<engine::Object> wang;  // shown by the pass
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> text;  // where the copies fly; hidden by the pass
    engine::Ref<engine::Object> wen;   // the picture that is copied
    int num = 0;                       // right taps in a row

    static constexpr Verdicts<Stage14> kVerdicts{.tick = &Stage14::yes,
                                                 .cross = &Stage14::obj,
                                                 .pass = "Succes",
                                                 .wrong = "Falser",
                                                 .count = WrongCount::AtOnce};

    void Right();
    void Rong();

private:
    engine::Routine RemoveCopy(engine::Ref<engine::Object> copy);
};

}  // namespace stages
