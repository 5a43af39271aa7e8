#pragma once

namespace engine {
class Scene;
}

namespace wordmodes {

// Builds "GameGuess", the riddle quiz's scene added to the play scene: the driver on "Canvas",
// the question screen with its riddle card, three choices and two marks, and the hidden result
// page.
void BuildGuessScene(engine::Scene& scene);

}  // namespace wordmodes
