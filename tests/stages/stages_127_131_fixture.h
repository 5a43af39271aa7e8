#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 127 to 131 in the play scene, played through the driver.
class Stages127To131 : public StagePlay {
protected:
    static const char* ModeName(Mode mode) {
        return mode == Mode::Challenge ? "challenge" : "puzzle";
    }

    // A finger other than the driver's own pressed, moved or lifted at a screen point (y down);
    // the frame is stepped.
    void FingerDown(int finger, engine::Vec2 screen) {
        engine::Engine::Get().input().PointerDown(finger, driver::ToEngine(screen));
        game->Frames(1);
    }
    void FingerMove(int finger, engine::Vec2 screen) {
        engine::Engine::Get().input().PointerMove(finger, driver::ToEngine(screen));
        game->Frames(1);
    }
    void FingerUp(int finger, engine::Vec2 screen) {
        engine::Engine::Get().input().PointerUp(finger, driver::ToEngine(screen));
        game->Frames(1);
    }
};
