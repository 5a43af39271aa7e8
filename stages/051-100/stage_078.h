#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 78: a riddle against a ten-second countdown. The right answer passes; the wrong one,
// or the time running out, is a wrong try after which the countdown starts again from 10.
class Stage78 : public Stage<Stage78> {
public:
    static constexpr int kSeconds = 10;
    static constexpr float kTimeOutDelay = 0.5f;  // from the time out to "Rong"

    int num = kSeconds;                 // seconds left
    bool Lock = true;                   // the countdown runs
    bool Lock1 = true;                  // the next tick may be scheduled
    bool Lock2 = true;                  // the two answers are open
    engine::Ref<engine::Text> text;     // the countdown display
    engine::Ref<engine::Image> Image1;  // the tick
    engine::Ref<engine::Image> Image2;  // the cross

    static constexpr Verdicts<Stage78, engine::Image> kVerdicts{
        .tick = &Stage78::Image1, .cross = &Stage78::Image2, .wrongDelay = 1.0f};

    Stage78();
    void FixedUpdate() override;

    void OnEnter();   // the right answer
    void OnEnter1();  // the wrong answer

    void ResetAfterWrong();

private:
    void TimaMove();  // one second of the countdown
    // Closes the answers and stops the countdown at a full display; false while they are
    // closed.
    bool Answer();
    void Show(int seconds);
};

}  // namespace stages
