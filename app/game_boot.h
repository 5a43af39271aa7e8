#pragma once

#include "app/app_options.h"

namespace app {

// Starts the game in its first scene, with or without the host activity.
void BootGame(const AppOptions& options);

}  // namespace app
