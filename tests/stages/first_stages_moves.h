#pragma once

#include <string_view>

namespace harness {
class Game;
}

// The tricks of stages 1 to 5, played as a player would; each answers whether every gesture
// found what it aimed at. The pass dialog opens a little later.
namespace first_stages {

bool SolveStage1(harness::Game& game);
// Holds the left or right button until the raised claw hangs over the doll of that name.
bool MoveClawOver(harness::Game& game, std::string_view doll);
bool SolveStage2(harness::Game& game);
// Turns the phone over until the hidden picture shows, holds it upright again, answers.
bool SolveStage3(harness::Game& game);
bool SolveStage4(harness::Game& game);
bool SolveStage5(harness::Game& game);
bool SolveStage(harness::Game& game, int stage);

}  // namespace first_stages
