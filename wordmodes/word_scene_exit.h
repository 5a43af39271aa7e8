#pragma once

#include <string_view>

// The way out of a word scene ("GameGuess", "GameIdion") back to the menu.
namespace wordmodes {

// A table (or scene) that the mode cannot play: one error line saying why, then the way back to
// the menu (shell::LeaveForMenu), which opens the mode's entry screen.
void LeaveUnplayable(std::string_view mode, std::string_view why);

}  // namespace wordmodes
