/*
 * Builds a one-line report on a table after loading. Each check starts from the table's own
 * reading problem and appends what it finds, so an early stop is reported together with the stages
 * it left without rows. Tables are only read, never changed.
 */
#include "core/table_checks.h"

#include <vector>

#include "core/stage_flags.h"

namespace core {

namespace {

// Empty problems add nothing, so separators appear only between real ones.
void Append(std::string& problems, const std::string& problem) {
    if (problem.empty()) return;
    if (!problems.empty()) problems += "; ";
    problems += problem;
}

std::string StageRowsProblem(const TableBase& table) {
    // Answered first, so an empty table gives one short phrase instead of a run over every stage.
    if (table.RowCount() == 0) return "it holds no rows";
    std::vector<int> missing;
    for (int stage = 1; stage <= kStageCount; ++stage)
        if (!table.HasRow(stage)) missing.push_back(stage);
    if (missing.empty()) return "";
    return "no row for stage" + std::string(missing.size() > 1 ? "s " : " ") + NumberRuns(missing);
}

}  // namespace

// Each pass takes one run and then jumps past it; for 4, 5, 9 the first pass writes "4, 5" and the
// second ", 9".
std::string NumberRuns(const std::vector<int>& numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size();) {
        size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        if (!out.empty()) out += ", ";
        out += std::to_string(numbers[i]);
        // A run of two is written with a comma, and "to" starts at three: 7, 8, 9 becomes "7 to
        // 9".
        if (last > i) out += (last == i + 1 ? ", " : " to ") + std::to_string(numbers[last]);
        i = last + 1;
    }
    return out;
}

std::string LevelTableProblem(const Table<LevelRow>& table) {
    std::string problems = table.readProblem();
    Append(problems, StageRowsProblem(table));
    return problems;
}

std::string HintTableProblem(const Table<HintRow>& table) {
    std::string problems = table.readProblem();
    Append(problems, StageRowsProblem(table));
    // Covers only rows that were kept; stages without a row are already named by the check above.
    std::vector<int> lacking;
    for (const HintRow* row : table.GetRows())
        if (row->HintOne.empty() || row->HintTwo.empty() || row->HintThree.empty())
            lacking.push_back(row->Id);
    if (!lacking.empty()) Append(problems, "rows without all three hints: " + NumberRuns(lacking));
    return problems;
}

}  // namespace core
