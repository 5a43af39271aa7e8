#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 21 to 25 in the play scene, played through the driver.
class Stage21To25Play : public StagePlay {
protected:
    // Fingers other than the mouse, pressed and lifted on an object; the frame is stepped.
    void FingerDown(int finger, std::string_view query) {
        Down(finger, game->ScreenPoint(query));
        game->Frames(1);
    }
    void FingerUp(int finger, std::string_view query) {
        Up(finger, game->ScreenPoint(query));
        game->Frames(1);
    }

    // Raw fingers at points of the driver's frame (the screenshot's).
    static void Down(int finger, engine::Vec2 shot) {
        In().PointerDown(finger, driver::ToEngine(shot));
    }
    static void Move(int finger, engine::Vec2 shot) {
        In().PointerMove(finger, driver::ToEngine(shot));
    }
    static void Up(int finger, engine::Vec2 shot) {
        In().PointerUp(finger, driver::ToEngine(shot));
    }

    static engine::Input& In() { return engine::Engine::Get().input(); }
};
