#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "core/pattern_number.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 114 to 118 in the play scene, played through the driver.
class Stage114To118Play : public StagePlay {
protected:
    using Mode = core::PatternNumber;

    static int Rongtime() { return shell::ChallengeMain::Rongtime; }

    // A finger pressed on the object and carried to `to`, where it stays down.
    bool CarryTo(std::string_view query, engine::Vec2 to) {
        if (!game->driver().Press(query)) return false;
        MoveFinger(to);
        return true;
    }
    // The pressed finger moves to `to`; a few frames let the drag follow and contacts be seen.
    void MoveFinger(engine::Vec2 to) {
        engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
        game->Frames(3);
    }
    // Carried to `to` and lifted there.
    bool DropAt(std::string_view query, engine::Vec2 to) {
        if (!CarryTo(query, to)) return false;
        game->driver().Release(to);
        game->Frames(1);
        return true;
    }
};
