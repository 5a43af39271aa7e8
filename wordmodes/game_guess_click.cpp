/*
 * Compares the tapped text with `answer` and shows a mark at once, while the shared GuessMain
 * counters change only in the delayed step.
 */
#include "wordmodes/game_guess_click.h"

#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/modes/guess_main.h"

namespace wordmodes {

using shell::GuessMain;

GameGuessClick::GameGuessClick() {
    RegisterMethod("Succed", &GameGuessClick::Succed);
    RegisterMethod("Rong", &GameGuessClick::Rong);
}

void GameGuessClick::EnterAnswer(engine::Text* text) {
    if (!text) return;
    const bool right = text->text == answer;
    if (engine::Object* mark = (right ? yes : no).get()) mark->SetActive(true);
    // The names must match those registered in the constructor.
    Invoke(right ? "Succed" : "Rong", kDelay);
}

void GameGuessClick::Succed() {
    GuessMain::number += 1;
    GuessMain::Level += 1;
}

void GameGuessClick::Rong() {
    GuessMain::Level += 1;
}

}  // namespace wordmodes
