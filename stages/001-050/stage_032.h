#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 32, on the cup of water: the answer is put into the box "kuang" by dragging it there,
// which passes. The text field is a trap: every new text left in it is a wrong try.
class Stage32 : public Stage<Stage32> {
public:
    static constexpr const char* kBox = "kuang";

    engine::Ref<engine::Object> obj;   // the cross
    engine::Ref<engine::Object> obj1;  // the tick
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Text> text;  // the field's text; nothing reads it
    std::string inputText;           // the field's text when it was last judged

    static constexpr Verdicts<Stage32> kVerdicts{
        .tick = &Stage32::obj1, .cross = &Stage32::obj, .pass = "Succes", .wrong = "Delect"};

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Move();       // the cup's drag
    void OnChanged();  // the field's end of editing
};

}  // namespace stages
