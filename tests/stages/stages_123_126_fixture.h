#pragma once

#include "core/pattern_number.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 123 to 126 in the play scene, played through the driver.
class Stages123To126 : public StagePlay {
protected:
    // The accelerometer's reading with the phone upright and upside down.
    static constexpr engine::Vec3 kUpright{0, -1, 0};
    static constexpr engine::Vec3 kUpsideDown{0, 1, 0};
};
