#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 15: the number typed into the field is judged; "87" passes, any other new text is a
// wrong try, and the field keeps what was typed.
class Stage15 : public Stage<Stage15> {
public:
    static constexpr const char* kAnswer = "87";

    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> Rong;  // the cross
    int num = 0;                       // never used
    bool isnumer = false;              // never used
    std::string inputtext;             // the text seen at the last judgement

    static constexpr Verdicts<Stage15> kVerdicts{
        .tick = &Stage15::yes, .cross = &Stage15::Rong, .pass = "Succes", .wrong = "RongCal"};

    void OnChanged();  // the field's text event
};

}  // namespace stages
