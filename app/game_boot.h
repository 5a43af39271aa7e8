#pragma once

#include "app/app_options.h"

namespace app {

// Starts the game in its first scene, with or without the host activity.
void BootGame(const AppOptions& options);

// Ends the game's process state (the engine with its scenes and services, the game's statics)
// without saving, so that BootGame can start it again as a new process would.
void ResetGame();

}  // namespace app
