#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 132 to 136 in the play scene, played through the driver.
class Stages132To136 : public StagePlay {
protected:
    // A point of a stage canvas (pixels from the screen's centre, y up) on the screen.
    static engine::Vec2 AtCanvas(engine::Vec2 canvas) { return {canvas.x + 360, 640 - canvas.y}; }

    // A raw finger (screen pixels, y down) going down, moving or lifting; the frame is stepped.
    void FingerDown(int finger, engine::Vec2 at) {
        engine::Engine::Get().input().PointerDown(finger, driver::ToEngine(at));
        game->Frames(1);
    }
    void FingerMove(int finger, engine::Vec2 at) {
        engine::Engine::Get().input().PointerMove(finger, driver::ToEngine(at));
        game->Frames(1);
    }
    void FingerUp(int finger, engine::Vec2 at) {
        engine::Engine::Get().input().PointerUp(finger, driver::ToEngine(at));
        game->Frames(1);
    }

    // The cross shows now and is gone 0.8 s later.
    void ExpectCrossThatGoes() {
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.75);
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.1);
        EXPECT_FALSE(game->IsActive("rong"));
    }
};
