#pragma once

#include <string_view>

#include "app/driver/screen_frame.h"
#include "core/pattern_number.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 75 to 79 in the play scene, played through the driver.
class Stage75To79Play : public StagePlay {
protected:
    // A finger pressed on the object and carried by `by` in one movement, where it stays down
    // a few frames, so that contacts there are seen.
    // `grip` is where on it the finger presses, from its centre.
    bool CarryBy(std::string_view query, engine::Vec2 by, engine::Vec2 grip = {}) {
        const auto from = game->driver().PointOf(query);
        if (!from) return false;
        game->driver().Press(*from + grip);
        MoveFinger(*from + grip + by);
        return true;
    }
    // The pressed finger moves to `to` in one movement and rests there a few frames.
    void MoveFinger(engine::Vec2 to) {
        engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
        finger_ = to;
        game->Frames(3);
    }
    // The pressed finger lifts where it is.
    void Lift() {
        game->driver().Release(finger_);
        game->Frames(1);
    }
    // Carried by `by` and lifted there.
    bool DropBy(std::string_view query, engine::Vec2 by, engine::Vec2 grip = {}) {
        if (!CarryBy(query, by, grip)) return false;
        Lift();
        return true;
    }
    // Carried sideways until its centre is over the target's, and lifted there.
    bool DropOnto(std::string_view query, std::string_view target, engine::Vec2 grip = {}) {
        const auto from = game->driver().PointOf(query);
        const auto to = game->driver().PointOf(target);
        return from && to && DropBy(query, {to->x - from->x, 0}, grip);
    }

    engine::Object* ParentOf(std::string_view query) {
        engine::Object* o = game->Find(query);
        return o ? o->parent() : nullptr;
    }

private:
    engine::Vec2 finger_;
};
