#pragma once

#include <string>

// Loading scenes by name, as the menu, the play scene and its dialogs do.
namespace shell {

// Adds a scene to those loaded (the play scene stays; the added one wakes in a later frame).
void AddScene(const std::string& name);
// Removes a loaded scene and adds a fresh copy of it.
void ReloadScene(const std::string& name);
// "bgm" plays and the menu scene "GameStart" loads alone.
void GoToMenu();

}  // namespace shell
