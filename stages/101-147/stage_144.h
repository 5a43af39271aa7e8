#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 144: a counter with plus and minus buttons and no bounds; confirming it at "11" passes,
// any other value is a wrong try that sets it back to 0.
class Stage144 : public Stage<Stage144> {
public:
    static constexpr const char* kCode = "11";

    engine::Ref<engine::Text> text;    // the counter's display
    int num = 0;                       // the counter
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> no;    // the cross
    bool Lock = false;                 // input is accepted (set when the stage first runs)

    static constexpr Verdicts<Stage144> kVerdicts{
        .tick = &Stage144::yes, .cross = &Stage144::no, .count = WrongCount::Never};

    void Start() override;
    void EnterAdd();
    void EnterRemove();
    void Enter();
    void ResetAfterWrong();

private:
    void Show();
};

}  // namespace stages
