#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 112: a tap on the board turns it 45 degrees aside about its hinge and it swings slowly
// back; the cat behind it can be tapped while it is aside, which passes. No wrong outcome.
class Stage112 : public Stage<Stage112> {
public:
    static constexpr float kTurn = -45;  // degrees a tap turns the board
    static constexpr float kSwing = 1;   // degrees a frame it swings back

    engine::Ref<engine::Object> Game1;  // the board that turns
    engine::Ref<engine::Object> Game2;  // shown when the cat is found
    engine::Ref<engine::Object> image;  // the tick
    bool Lock = true;                   // the swing-back goes on while set
    // The board's turn from upright in degrees, signed and summed over the taps, so that a
    // turn past a whole circle still swings all the way back.
    float angle = 0;

    static constexpr Verdicts<Stage112> kVerdicts{.tick = &Stage112::image, .wrong = nullptr};

    void OnClick2();  // tap on the board
    void OnClick1();  // tap on the cat

private:
    engine::Routine IL();
    void Turn(float degrees);

    engine::RoutineHandle swing_;
};

}  // namespace stages
