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
    // The cross shows a whole second, and the wrong try counts in the challenge only.
    void ExpectWrongTry(Mode mode) {
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.9);
        EXPECT_TRUE(game->IsActive("rong")) << "the wrong try waits a whole second";
        game->Seconds(0.15);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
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
