#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 3: eight answers, one right. Holding the phone upside down reveals the hidden picture
// a second later.
class Stage3 : public Stage<Stage3> {
public:
    engine::Ref<engine::Button> btn1;  // the right answer
    engine::Ref<engine::Button> btn2, btn3, btn4, btn5, btn6, btn7, btn8;
    engine::Ref<engine::Object> obj1;  // hidden by the reveal
    engine::Ref<engine::Object> obj2;  // shown by the reveal
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    float new_y = 0;                   // the last accelerometer y
    bool Lock = true;                  // the reveal has not been scheduled yet

    static constexpr Verdicts<Stage3> kVerdicts{
        .tick = &Stage3::yes, .cross = &Stage3::rong, .wrong = "Loser"};

    Stage3();
    void Update() override;

    void OnbtnfClick() { PassVerdict(); }
    void OnbtnrongClick() { WrongVerdict(); }

private:
    void Later();
};

}  // namespace stages
