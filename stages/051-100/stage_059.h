#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 59: "what gets dirtier the more you wash?" A tapped picture is ringed; the ring named
// "dui" (round the water) passes. Any other is a wrong try counted at once, then the cross
// shows a frame later and, a second after, goes with the ring.
class Stage59 : public Stage<Stage59> {
public:
    static constexpr const char* kRight = "dui";

    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross

    // A wrong try is the routine "IRong", not a delayed method.
    static constexpr Verdicts<Stage59, engine::Image> kVerdicts{
        .tick = &Stage59::image1, .cross = &Stage59::image2, .wrong = nullptr};

    Stage59();

    // A tap on an option, with the ring to show for it.
    void Enterr(engine::Image* image);

private:
    engine::Routine IRong(engine::Ref<engine::Image> image);
};

}  // namespace stages
