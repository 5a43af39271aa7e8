#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 34: a hard shake jolts the note out from under the safe for a moment, showing the
// code; the code "2866" typed into the field passes, any other text is a wrong try.
class Stage34 : public Stage<Stage34> {
public:
    static constexpr const char* kCode = "2866";
    static constexpr float kShown = 0.3f;  // scaled seconds the note shows after a shake

    engine::Ref<engine::Object> hidden;  // the note with the code, shown after a shake
    engine::Ref<engine::Object> cover;   // the note under the safe, replaced while it shows
    engine::Ref<engine::Object> yes;     // the tick
    engine::Ref<engine::Object> Rong;    // the cross
    engine::Ref<engine::InputField> inputField;
    bool lockk = true;       // a shake may show the note
    int num = 0;             // 1 while a shake waits to show it
    ShakeCheck shake{2.0f};  // old_y, new_y, d_y
    float max_y = 0;         // never used
    float min_y = 0;         // never used

    static constexpr Verdicts<Stage34> kVerdicts{
        .tick = &Stage34::yes, .cross = &Stage34::Rong, .wrong = "RongCal"};

    Stage34();
    void Update() override;

    void OnChanged();  // the field's end of editing: every call gives a verdict

private:
    void Hide();
};

}  // namespace stages
