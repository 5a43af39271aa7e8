#pragma once

#include <string_view>

// The way out of a word scene ("GameGuess", "GameIdion") back to the menu.
namespace wordmodes {

// The pause dialog's return, which the riddle quiz also takes by itself after its tenth
// question: time runs again, the scene of the current mode goes (the word scene, or the
// current stage in the puzzle and challenge modes), "bgm" plays, "GameStart" loads alone, and
// the bottom banner is closed and preloaded. The menu then opens the mode's entry screen.
void ReturnToMenu();

// A table (or scene) that the mode cannot play: one error line saying why, then ReturnToMenu.
void LeaveUnplayable(std::string_view mode, std::string_view why);

}  // namespace wordmodes
