#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 21: "the line lies below the cat". Only "对" judges, and it is right only once the
// label has been dragged below the cat; the other three answers are always wrong.
class Stage21 : public Stage<Stage21> {
public:
    engine::Ref<engine::Object> Text;              // the draggable label
    engine::Ref<engine::Object> mao;               // the cat
    engine::Ref<engine::Button> btn1;              // judges
    engine::Ref<engine::Button> btn2, btn3, btn4;  // always wrong
    engine::Ref<engine::Object> yes;               // the tick
    engine::Ref<engine::Object> rong;              // the cross
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;

    static constexpr Verdicts<Stage21> kVerdicts{
        .tick = &Stage21::yes, .cross = &Stage21::rong, .wrong = "Loser"};

    void Start() override;
    void MOveOn();  // drag of the label

private:
    void Btn1OnClick();
    void Btn2OnClick();
};

}  // namespace stages
