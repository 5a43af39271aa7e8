#pragma once

#include <initializer_list>
#include <string_view>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 80 to 84 in the play scene, played through the driver.
class Stage80To84Play : public StagePlay {
protected:
    // Taps the named keys in order.
    void TapAll(std::initializer_list<std::string_view> keys) {
        for (std::string_view key : keys) ASSERT_TRUE(game->driver().Tap(key)) << key;
    }

    // Raw fingers at points of the driver's frame (the screenshot's); each steps a frame.
    void Down(int finger, engine::Vec2 shot) {
        In().PointerDown(finger, driver::ToEngine(shot));
        game->Frames(1);
    }
    void Move(int finger, engine::Vec2 shot) {
        In().PointerMove(finger, driver::ToEngine(shot));
        game->Frames(1);
    }
    void Up(int finger, engine::Vec2 shot) {
        In().PointerUp(finger, driver::ToEngine(shot));
        game->Frames(1);
    }

    static engine::Input& In() { return engine::Engine::Get().input(); }
};
