#pragma once

#include <string>

#include "core/hint_row.h"
#include "core/level_row.h"
#include "core/table.h"

// What is wrong with a loaded table, told in one line so that a damaged file is found from the
// log: reading that stopped early, and for the tables of one row per stage the stages without
// a row. Each answers "" when nothing is wrong.
namespace core {

std::string LevelTableProblem(const Table<LevelRow>& table);
// Also the stages whose row lacks one of its three hints.
std::string HintTableProblem(const Table<HintRow>& table);

// Numbers in ascending order written as runs: "3, 7 to 9, 12".
std::string NumberRuns(const std::vector<int>& numbers);

}  // namespace core
