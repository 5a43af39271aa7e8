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
    using Mode = core::PatternNumber;

    static int Rongtime() { return shell::ChallengeMain::Rongtime; }

    // The pressed finger moves to `to` in one movement; a few frames let contacts be seen.
    void MoveFinger(engine::Vec2 to) {
        engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
        game->Frames(3);
    }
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
    // A finger pressed on the object and carried to `to` in one movement, where it stays down.
    bool CarryTo(std::string_view query, engine::Vec2 to) {
        if (!game->driver().Press(query)) return false;
        MoveFinger(to);
        return true;
    }
    // Carried to `to` and lifted there.
    bool DropAt(std::string_view query, engine::Vec2 to) {
        if (!CarryTo(query, to)) return false;
        game->driver().Release(to);
        return true;
    }
    bool DropOn(std::string_view query, std::string_view target) {
        engine::Object* onto = game->Find(target);
        return onto && DropAt(query, game->driver().ScreenPoint(*onto));
    }
};
