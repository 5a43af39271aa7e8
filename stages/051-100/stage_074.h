#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 74: the warlord who turns up as soon as he is spoken of, typed in and confirmed,
// passes; any other text is a wrong try and stays in the field.
class Stage74 : public Stage<Stage74> {
public:
    static constexpr const char* kAnswer = "曹操";

    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Text> text;     // the typed answer

    static constexpr Verdicts<Stage74, engine::Image> kVerdicts{
        .tick = &Stage74::image1, .cross = &Stage74::image2, .passDelay = 0.5f};

    void Enter();  // the confirm button
};

}  // namespace stages
