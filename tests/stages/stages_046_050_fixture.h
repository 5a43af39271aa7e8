#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 46 to 50 in the play scene, played through the driver.
class Stage46To50Play : public StagePlay {
protected:
    // Types into the answer field (after what it holds) and presses the confirm button.
    void Answer(const std::string& typed) {
        ASSERT_TRUE(game->driver().Tap("input"));
        game->driver().Type(typed);
        ASSERT_TRUE(game->driver().Tap("ok"));
    }
    // Takes the last `characters` off the answer field.
    void Erase(int characters) {
        ASSERT_TRUE(game->driver().Tap("input"));
        for (int i = 0; i < characters; ++i) {
            engine::Engine::Get().input().KeyBackspace();
            game->Frames(1);
        }
    }
};
