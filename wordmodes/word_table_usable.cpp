/*
 * Sorts a loaded table's rows into playable ones and ones left out with a reason. Playable does
 * the sorting for both tables, with the row check passed in as a function. Named puts the table's
 * name on the summary for the modes that draw rows, while Usable counts the same rows to decide
 * whether a run is possible. Since both go through Playable, a table judged usable yields enough
 * rows when drawn.
 */
#include "wordmodes/word_table_usable.h"

#include <optional>

#include "wordmodes/word_checks.h"

namespace wordmodes {

namespace {

constexpr size_t kReasonsShown = 3;  // a table damaged throughout still gives a short line

// The playable rows; `skipped` without the table's name.
template <class Row, class RowProblem>
PlayableRows<Row> Playable(const core::Table<Row>* table, RowProblem rowProblem) {
    PlayableRows<Row> playable;
    // A null table gives no rows and an empty summary.
    if (!table) return playable;
    std::string reasons;
    size_t left = 0;
    for (const Row* row : table->GetRows()) {
        std::optional<std::string> reason = rowProblem(*row);
        if (!reason) {
            // Stores the table's own row pointers, so the result must not be used after those rows
            // are gone.
            playable.rows.push_back(row);
            continue;
        }
        // Every failing row is counted, but only the first three are described. Five failures give
        // three reasons, then "; ...", after a count of 5.
        if (++left <= kReasonsShown) {
            if (!reasons.empty()) reasons += "; ";
            reasons += "row " + std::to_string(row->Id) + ": " + *reason;
        }
    }
    if (left > 0) {
        if (left > kReasonsShown) reasons += "; ...";
        playable.skipped = std::to_string(left) + " of " + std::to_string(table->RowCount()) +
                           " rows left out (" + reasons + ")";
    }
    return playable;
}

template <class Row, class RowProblem>
bool Usable(const core::Table<Row>* table, std::string_view name, RowProblem rowProblem,
            std::string* why) {
    // Returns false so that callers can fail in one statement; a null why is allowed and skips the
    // message.
    auto fail = [&](std::string reason) {
        if (why) *why = std::string(name) + ": " + reason;
        return false;
    };
    if (!table || !table->IsLoaded()) return fail("the table is missing");
    PlayableRows<Row> playable = Playable(table, rowProblem);
    const int count = static_cast<int>(playable.rows.size());
    // Counts playable rows, not all rows: 12 rows with 3 bad ones leave 9, which is too few.
    if (count >= kRowsPerRun) return true;
    std::string reason = "the table has " + std::to_string(table->RowCount()) + " rows, " +
                         std::to_string(count) + " of them playable; a run needs " +
                         std::to_string(kRowsPerRun);
    // Playable's summary carries no table name, because fail puts it in front of the whole
    // message.
    if (!playable.skipped.empty()) reason += " (" + playable.skipped + ")";
    return fail(reason);
}

template <class Row, class RowProblem>
PlayableRows<Row> Named(const core::Table<Row>* table, std::string_view name,
                        RowProblem rowProblem) {
    PlayableRows<Row> playable = Playable(table, rowProblem);
    // An empty summary stays empty, since callers take that to mean nothing was left out.
    if (!playable.skipped.empty()) playable.skipped = std::string(name) + ": " + playable.skipped;
    return playable;
}

std::optional<std::string> GuessRowProblem(const GuessRow& r) {
    return RiddleProblem({r.Timu, {r.ChosseOne, r.ChosseTwo, r.ChosseThree}, r.Answer});
}

std::optional<std::string> IdionRowProblem(const IdionRow& r) {
    return IdiomProblem(r.Idion);
}

}  // namespace

PlayableRows<GuessRow> PlayableGuessRows(const core::Table<GuessRow>* table) {
    return Named(table, "GuessTable", GuessRowProblem);
}

PlayableRows<IdionRow> PlayableIdionRows(const core::Table<IdionRow>* table) {
    return Named(table, "IdionTable", IdionRowProblem);
}

bool GuessTableUsable(const core::Table<GuessRow>* table, std::string* why) {
    return Usable(table, "GuessTable", GuessRowProblem, why);
}

bool IdionTableUsable(const core::Table<IdionRow>* table, std::string* why) {
    return Usable(table, "IdionTable", IdionRowProblem, why);
}

}  // namespace wordmodes
