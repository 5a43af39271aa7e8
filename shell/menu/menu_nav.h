#pragma once

namespace shell {

// The way back from the stage list and the mode entry screens: the mode chooser when the host
// offers it, else the home screen; every other menu screen is hidden.
void ShowChooserOrHome();

}  // namespace shell
