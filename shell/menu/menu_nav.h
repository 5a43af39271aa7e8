#pragma once

#include "core/pattern_number.h"

namespace shell {

// The way back from the stage list and the mode entry screens: the mode chooser when the host
// offers it, else the home screen; every other menu screen is hidden.
void ShowChooserOrHome();
// The back buttons of the stage list and the entry screens: click, "bgm", ShowChooserOrHome.
void BackToChooserOrHome();

// Entering a mode from the menu: it becomes the current mode, a click, its music from silence,
// then its entry screen alone, or its own scene loaded alone.
void EnterMode(core::PatternNumber mode);

// The start button of the riddle quiz and the idiom board: the quiz clock may run, the mode
// becomes the current one, a click, and the play scene loads alone (it adds the word scene).
void StartWordMode(core::PatternNumber mode);

}  // namespace shell
