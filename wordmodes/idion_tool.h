#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/table.h"
#include "engine/component.h"
#include "wordmodes/idion_row.h"

namespace wordmodes {

// The idiom board's driver on the object "Canvas" of "GameIdion": loads the idiom table and
// draws a board's ten idioms.
class IdionTool : public engine::Component {
public:
    static constexpr int kIdioms = 10;
    using Idioms = std::array<std::string, kIdioms>;

    int IdionCount = 0;                   // rows of the table
    const IdionRow* idiontRow = nullptr;  // the row drawn last
    // The idioms of the current board, in drawing order; the hint dialog reads them. Empty
    // until the process draws its first board.
    static Idioms strAnswer;

    // The idiom table, once loaded; null before.
    static const core::Table<IdionRow>* Table();

    // Points the hint dialog at strAnswer.
    void Awake() override;
    void Start() override;

    // Draws ten distinct playable rows of a table that IdionTableUsable accepts (a row that
    // cannot be played is left out with a warning); keeps their idioms in strAnswer and
    // returns them.
    Idioms GetIdion();
    // The idioms drawn so far in this process, in drawing order (none before the first board).
    static std::vector<std::string> DrawnIdioms();
};

}  // namespace wordmodes
