#include "wordmodes/word_table_usable.h"

#include <optional>
#include <vector>

#include "wordmodes/word_checks.h"

namespace wordmodes {

namespace {

template <class Row, class RowProblem>
bool Usable(const core::Table<Row>* table, std::string_view name, RowProblem rowProblem,
            std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::string(name) + ": " + reason;
        return false;
    };
    if (!table || !table->IsLoaded()) return fail("the table is missing");
    const int count = table->RowCount();
    if (count < kRowsPerRun) {
        return fail("the table has " + std::to_string(count) + " rows, a run needs " +
                    std::to_string(kRowsPerRun));
    }
    // Ids are unique, so with `count` rows every Id from 1 to count is there exactly when
    // none lies outside that range.
    std::vector<bool> present(count + 1, false);
    std::vector<const Row*> rows = table->GetRows();
    for (const Row* row : rows)
        if (row->Id >= 1 && row->Id <= count) present[row->Id] = true;
    for (int id = 1; id <= count; ++id) {
        if (!present[id]) {
            return fail("Id " + std::to_string(id) + " is missing: the Ids must run from 1 to " +
                        std::to_string(count) + " without gaps");
        }
    }
    for (const Row* row : rows) {
        if (std::optional<std::string> reason = rowProblem(*row))
            return fail("row " + std::to_string(row->Id) + ": " + *reason);
    }
    return true;
}

std::optional<std::string> GuessRowProblem(const GuessRow& r) {
    return RiddleProblem({r.Timu, {r.ChosseOne, r.ChosseTwo, r.ChosseThree}, r.Answer});
}

std::optional<std::string> IdionRowProblem(const IdionRow& r) {
    return IdiomProblem(r.Idion);
}

}  // namespace

bool GuessTableUsable(const core::Table<GuessRow>* table, std::string* why) {
    return Usable(table, "GuessTable", GuessRowProblem, why);
}

bool IdionTableUsable(const core::Table<IdionRow>* table, std::string* why) {
    return Usable(table, "IdionTable", IdionRowProblem, why);
}

}  // namespace wordmodes
