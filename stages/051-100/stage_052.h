#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 52: six of the eighteen chicks hide under the hen, who can be dragged aside. The number
// typed and confirmed is judged: "18" exactly passes, anything else is a wrong try.
class Stage52 : public Stage<Stage52> {
public:
    static constexpr const char* kAnswer = "18";

    engine::Vec3 mousePositionOnScreen;  // the pointer at the last drag event
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Camera> camera;

    static constexpr Verdicts<Stage52, engine::Image> kVerdicts{
        .tick = &Stage52::image1, .cross = &Stage52::image2, .wrongDelay = 1};

    void Qmove(engine::Button* button);  // a drag of the hen, with her button
    void Enterr(engine::Text* text);     // the confirm button, with the answer field's text
};

}  // namespace stages
