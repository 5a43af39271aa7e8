#pragma once

#include <string>

#include "core/table.h"
#include "wordmodes/guess_row.h"
#include "wordmodes/idion_row.h"

namespace wordmodes {

// A run draws this many distinct rows: ten riddles, or the ten idioms of one board.
inline constexpr int kRowsPerRun = 10;

// Whether a loaded table can be played: it exists, holds at least kRowsPerRun rows, its Ids run
// from 1 to its row count without gaps (the draw picks among exactly those Ids), and every row
// passes its mode's check. When it cannot, `why` (if given) says why; the mode logs that and
// returns to the menu. Nothing is logged here.
bool GuessTableUsable(const core::Table<GuessRow>* table, std::string* why);
bool IdionTableUsable(const core::Table<IdionRow>* table, std::string* why);

}  // namespace wordmodes
