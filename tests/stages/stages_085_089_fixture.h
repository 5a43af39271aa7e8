#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "core/pattern_number.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 85 to 89 in the play scene, played through the driver.
class Stage85To89Play : public StagePlay {
protected:
    // The pressed finger slides from `from` to `to` a few pixels a frame, so that every
    // collider on the way is touched.
    void SlideFinger(engine::Vec2 from, engine::Vec2 to) {
        constexpr int kSteps = 16;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            engine::Engine::Get().input().PointerMove(0, driver::ToEngine(from + (to - from) * t));
            game->Frames(1);
        }
        game->Frames(2);
    }
};
