#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 7: a folded note. Two jerks of the phone unfold it and arm the answer field; the note
// reads "答案错误", and typing exactly that passes. Anything else is a wrong try, and so is
// anything typed before the field is armed.
class Stage7 : public Stage<Stage7> {
public:
    static constexpr const char* kAnswer = "答案错误";

    engine::Ref<engine::Image> image;   // the folded note, shown at the start
    engine::Ref<engine::Image> image1;  // half open
    engine::Ref<engine::Image> image2;  // open, showing the answer
    engine::Ref<engine::Object> yes;    // the tick
    engine::Ref<engine::Object> Rong;   // the cross
    engine::Ref<engine::InputField> input;

    std::string inputtext;  // the last text judged before the field was armed
    bool lockk = false;     // the answer field is armed
    bool Lock11 = true;     // a jerk is accepted
    int num = 0;            // 1 or 2 by jerks, 100 after the pass
    float old_y = 0;        // never written: the jerk compares the raw reading
    float new_y = 0, d_y = 0;
    float max_y = 0, min_y = 0;  // never used

    static constexpr Verdicts<Stage7> kVerdicts{
        .tick = &Stage7::yes, .cross = &Stage7::Rong, .wrong = "RongCal"};

    Stage7();
    void Update() override;

    // The answer field's text event (the scene binds the end of editing).
    void OnChanged();

private:
    void Changed();
};

}  // namespace stages
