#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 65: how many dots a die has in all. Only one face shows, but the six faces together
// hold 1 + 2 + ... + 6 = 21; the confirm button judges the number typed.
class Stage65 : public Stage<Stage65> {
public:
    static constexpr const char* kAnswer = "21";

    engine::Ref<engine::Text> text;     // the typed answer
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross

    static constexpr Verdicts<Stage65, engine::Image> kVerdicts{.tick = &Stage65::image1,
                                                                .cross = &Stage65::image2};

    void Enterr();  // the confirm button; the typed text stays after a wrong try
};

}  // namespace stages
