#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace stages {

// Stage 15: the number typed into the field is judged; "87" passes, any other new text is a
// wrong try, and the field keeps what was typed.
class Stage15 : public engine::Component {
public:
    static constexpr const char* kAnswer = "87";

    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> Rong;  // the cross
    int num = 0;                       // never used
    bool isnumer = false;              // never used
    std::string inputtext;             // the text seen at the last judgement

    Stage15();
    void OnChanged();  // the field's text event

private:
    void Succes();
    void RongCal();
};

}  // namespace stages
