#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 51 to 55 in the play scene, played through the driver.
class Stage51To55Play : public StagePlay {
protected:
    using Mode = core::PatternNumber;

    static int Rongtime() { return shell::ChallengeMain::Rongtime; }

    // A finger pressed on the object, carried to `to` in one movement and rested there a few
    // frames before it lifts.
    bool DropAt(std::string_view query, engine::Vec2 to) {
        if (!game->driver().Press(query)) return false;
        engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
        game->Frames(3);
        game->driver().Release(to);
        return true;
    }
    bool DropOn(std::string_view query, std::string_view target) {
        engine::Object* onto = game->Find(target);
        return onto && DropAt(query, game->driver().ScreenPoint(*onto));
    }
};
