#pragma once

#include <string>
#include <vector>

#include "core/table.h"
#include "wordmodes/guess_row.h"
#include "wordmodes/idion_row.h"

namespace wordmodes {

// A run draws this many distinct rows: ten riddles, or the ten idioms of one board.
inline constexpr int kRowsPerRun = 10;

// The rows of a loaded table that its mode can play, in file order. A row that fails its
// mode's check is left out, and `skipped` says in one line which rows and why ("" when none).
template <class Row>
struct PlayableRows {
    std::vector<const Row*> rows;
    std::string skipped;
};
PlayableRows<GuessRow> PlayableGuessRows(const core::Table<GuessRow>* table);
PlayableRows<IdionRow> PlayableIdionRows(const core::Table<IdionRow>* table);

// Whether a run can be drawn: the table is loaded and at least kRowsPerRun of its rows can be
// played. When it cannot, `why` (if given) says why; the mode logs that and returns to the
// menu. Nothing is logged here.
bool GuessTableUsable(const core::Table<GuessRow>* table, std::string* why);
bool IdionTableUsable(const core::Table<IdionRow>* table, std::string* why);

}  // namespace wordmodes
