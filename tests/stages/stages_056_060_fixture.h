#pragma once

#include "engine/math.h"
#include "stage_play.h"

// Stages 56 to 60 in the play scene, played through the driver.
class Stage56To60Play : public StagePlay {
protected:
    // An empty spot of the stage, between its pictures and its items.
    static constexpr engine::Vec2 kEmptySpot{360, 820};
};
