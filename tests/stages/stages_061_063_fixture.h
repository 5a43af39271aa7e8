#pragma once

#include <string_view>

#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 61 to 63 in the play scene, played through the driver.
class Stages61To63 : public StagePlay {
protected:
    // A point of the stage canvas (pixels from the screen's centre, y up) on the screen.
    static engine::Vec2 AtCanvas(engine::Vec2 canvas) {
        return {canvas.x + 360, 640 - canvas.y};
    }

    // Drags the object with the finger from where it lies to a point of the stage canvas.
    bool DragTo(std::string_view query, engine::Vec2 canvas) {
        const auto from = game->driver().PointOf(query);
        if (!from) return false;
        game->driver().Drag(*from, AtCanvas(canvas));
        return true;
    }
};
