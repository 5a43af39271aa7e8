#pragma once

#include <string>

namespace app {

// The scene the app opens with until the game's own boot is linked in: a title, a picture
// placeholder, a line and a button named "StartButton" that answers taps. The shell's
// game::Boot replaces this; nothing else should depend on it.
inline constexpr const char* kPlaceholderScene = "Placeholder/Start";
void BootPlaceholderGame();

}  // namespace app
