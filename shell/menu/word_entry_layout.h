#pragma once

namespace engine {
class Object;
}

// The menu scene's entry screens of the riddle quiz and the idiom board, built under the menu
// canvas (hidden, like every menu screen).
namespace shell::menu_layout {

void BuildGuessEntryScreen(engine::Object* canvas);
void BuildIdionEntryScreen(engine::Object* canvas);

}  // namespace shell::menu_layout
