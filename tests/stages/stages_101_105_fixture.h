#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 101 to 105 in the play scene, played through the driver.
class Stages101To105 : public StagePlay {
protected:
    // A point of a stage canvas (pixels from the screen's centre, y up) on the screen.
    static engine::Vec2 AtCanvas(engine::Vec2 canvas) { return {canvas.x + 360, 640 - canvas.y}; }

    // A finger other than the mouse pressed or lifted on an object; the frame is stepped.
    void FingerDown(int finger, std::string_view query) {
        engine::Engine::Get().input().PointerDown(finger, driver::ToEngine(game->ScreenPoint(query)));
        game->Frames(1);
    }
    void FingerUp(int finger, std::string_view query) {
        engine::Engine::Get().input().PointerUp(finger, driver::ToEngine(game->ScreenPoint(query)));
        game->Frames(1);
    }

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

    // A typed-answer stage played in both modes: each wrong text gives the cross, which goes
    // after 0.8 s and counts only in the challenge, and leaves the text in the field; then the
    // answer passes.
    void PlayTypedAnswer(int stage, const std::string& answer,
                         const std::vector<std::string>& wrongs) {
        for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
            SCOPED_TRACE(mode == Mode::Challenge ? "challenge" : "puzzle");
            Enter(stage, mode);
            for (const std::string& wrong : wrongs) {
                SCOPED_TRACE(wrong);
                Erase(kLongest);
                Answer(wrong);
                EXPECT_TRUE(game->IsActive("rong"));
                game->Seconds(0.75);
                EXPECT_TRUE(game->IsActive("rong"));
                game->Seconds(0.1);
                EXPECT_FALSE(game->IsActive("rong"));
                EXPECT_EQ(game->TextOf("input"), wrong) << "the field keeps what was typed";
            }
            const int wrongTries = static_cast<int>(wrongs.size());
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? wrongTries : 0);
            EXPECT_EQ(game->SoundsStarted("pass"), 0);
            Erase(kLongest);
            Answer(answer);
            EXPECT_TRUE(game->IsActive("yes"));
            game->Seconds(0.9);
            EXPECT_FALSE(PassDialogOpen());
            EXPECT_TRUE(UntilPassDialog(0.2));
        }
    }

private:
    static constexpr int kLongest = 12;  // characters, more than any answer field takes
};
