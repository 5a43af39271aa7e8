/*
 * Plays the first five stages through taps, drags, holds and tilts on the harness, so that several
 * tests can share the same solutions. SolveStage picks the moves by stage number and returns false
 * for a number outside 1 to 5.
 */
#include "first_stages_moves.h"

#include <cmath>
#include <string>

#include "engine/gestures.h"
#include "game_harness.h"

namespace first_stages {

bool SolveStage1(harness::Game& game) {
    return game->Tap("TodayButton");
}

bool MoveClawOver(harness::Game& game, std::string_view doll) {
    const std::string target(doll);
    // Read once, before the button goes down, and used as a fixed target for the whole move.
    const float dollX = game.WorldPosition(target).x;
    const bool right = dollX > game.WorldPosition("shortobj").x;
    if (!game->Press(right ? "RightButton" : "LeftButton")) return false;
    // One canvas pixel a frame: the whole row takes about ten seconds.
    const bool over = game.StepUntil(
        [&] { return std::abs(game.WorldPosition("shortobj").x - dollX) < 0.05f; }, 12);
    // Reached after a timeout too, so a failed search does not leave the button held for the
    // caller's next gesture.
    game->Release();
    return over;
}

bool SolveStage2(harness::Game& game) {
    return MoveClawOver(game, "Meatwawa") && game->Tap("starbtn");
}

bool SolveStage3(harness::Game& game) {
    game->Tilt({0, 1, 0});
    const bool revealed = game.StepUntil([&] { return game.IsActive("obj2"); }, 2);
    // Comes before the result is checked, so the phone is upright again even when the picture did
    // not show.
    game->Tilt(engine::gestures::kUpright);
    return revealed && game->Tap("Answer5");
}

bool SolveStage4(harness::Game& game) {
    return game->Drag("cloud", "sun");
}

bool SolveStage5(harness::Game& game) {
    return game->Drag("food", "mouth");
}

bool SolveStage(harness::Game& game, int stage) {
    switch (stage) {
        case 1:
            return SolveStage1(game);
        case 2:
            return SolveStage2(game);
        case 3:
            return SolveStage3(game);
        case 4:
            return SolveStage4(game);
        case 5:
            return SolveStage5(game);
        default:
            return false;
    }
}

}  // namespace first_stages
