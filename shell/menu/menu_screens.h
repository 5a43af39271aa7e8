#pragma once

// The menu scene "GameStart": its six screens, which CanvasUI registers, and its builder.

#include "shell/menu/challenge_level_panel.h"
#include "shell/menu/choose_panel.h"
#include "shell/menu/game_idion_level_panel.h"
#include "shell/menu/guess_level_panel.h"
#include "shell/menu/home_panel.h"
#include "shell/menu/level_panel.h"

namespace engine {
class Scene;
}

namespace shell {

// Lays out "GameStart" for a 720 × 1280 portrait screen: the root "CanvasUI" (with the
// CanvasUI component) holding, in drawing order, the home screen, the mode chooser, the stage
// list and the three mode entry screens, all hidden until CanvasUI shows the first one.
void BuildMenuScene(engine::Scene& scene);

}  // namespace shell
