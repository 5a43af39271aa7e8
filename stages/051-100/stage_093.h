#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 93: the three steps of putting an elephant in the fridge, pressed in their order
// (open the door, put it in, close the door). A step out of order is a wrong try that lets
// all three up again.
class Stage93 : public Stage<Stage93> {
public:
    static constexpr int kLastStep = 2;

    std::vector<engine::Ref<engine::Object>> unpressed;  // each button's face before its press
    std::vector<engine::Ref<engine::Object>> pressed;    // and after
    engine::Ref<engine::Image> image1;                   // the tick
    engine::Ref<engine::Image> image2;                   // the cross
    int num1 = 0;       // the step expected next
    bool Lock = true;   // presses are taken

    static constexpr Verdicts<Stage93, engine::Image> kVerdicts{.tick = &Stage93::image1,
                                                                .cross = &Stage93::image2};

    void OnEnter(int i);  // the button of step i

    void ResetAfterWrong();

private:
    // Button i shows its pressed face.
    void PressFace(int i);
};

}  // namespace stages
