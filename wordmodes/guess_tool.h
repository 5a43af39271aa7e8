#pragma once

#include <array>

#include "core/table.h"
#include "engine/component.h"
#include "wordmodes/guess_row.h"

namespace wordmodes {

// The riddle quiz's driver on the object "Canvas" of "GameGuess": it loads the riddle table and
// draws the run's ten questions whenever GuessMain.Lock asks for a draw (the start of the
// scene, and the pause dialog's restart).
class GuessTool : public engine::Component {
public:
    int GuessCount = 0;                               // rows of the table
    const GuessRow* guessRow = nullptr;               // the row drawn last
    std::array<const GuessRow*, 10> LevelMessages{};  // the run's questions in order
    bool Locck = false;                               // the questions are drawn
    int draws = 0;                                    // draws made so far, so that a new one shows

    // The riddle table, once loaded; null before.
    static const core::Table<GuessRow>* Table();

    void Start() override;
    void Update() override;

    // Draws ten distinct riddles into LevelMessages from the rows that can be played (the
    // others are left out with a warning). A table without ten of them is logged and the quiz
    // returns to the menu instead.
    void ChoseTimu();
};

}  // namespace wordmodes
