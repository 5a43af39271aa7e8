/*
 * Checks a table's source text before it is encoded. The codec's general check runs first, then
 * the rules entry whose name matches adds its findings: header names, each row's content and
 * repeated texts. A table without an entry gets the general check alone. All findings go into one
 * list, which is sorted by line at the end.
 */
#include "wordmodes/word_table_rules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "wordmodes/word_checks.h"

namespace wordmodes {

namespace codec = core::table_codec;

namespace {

using Fields = std::vector<std::string_view>;

// The rules of one table: the columns its row reads, the columns whose text may appear only
// once, and the check of one row's fields.
struct TableRules {
    std::string_view table;
    // Compared with the header in order; its length is also the field count a row must have.
    std::vector<std::string_view> columns;
    // Indexes into columns.
    std::vector<size_t> uniqueColumns;
    // Reads fields by fixed index, so it may run only on a row whose field count has been checked.
    std::optional<std::string> (*rowProblem)(const Fields& fields);
};

std::optional<std::string> RiddleRowProblem(const Fields& f) {
    // Field 0 is the Id, which the codec's check covers.
    return RiddleProblem({f[1], {f[2], f[3], f[4]}, f[5]});
}

std::optional<std::string> IdiomRowProblem(const Fields& f) {
    return IdiomProblem(f[1]);
}

const std::vector<TableRules>& AllRules() {
    static const std::vector<TableRules> rules = {
        {"GuessTable",
         {"Id", "Timu", "ChosseOne", "ChosseTwo", "ChosseThree", "Answer"},
         {1},
         RiddleRowProblem},
        {"IdionTable", {"Id", "Idion"}, {1}, IdiomRowProblem},
    };
    return rules;
}

std::string Joined(const std::vector<std::string_view>& parts) {
    std::string out;
    for (std::string_view p : parts) {
        if (!out.empty()) out += codec::kFieldSeparator;
        out += p;
    }
    return out;
}

void CheckRows(const TableRules& rules, std::string_view source,
               std::vector<codec::SourceProblem>& problems) {
    std::vector<codec::SourceLine> lines = codec::SourceLines(source);
    if (lines.empty()) return;  // the Id check reports the missing headers
    // With other columns the indexes in the rules would point at the wrong fields, so no row is
    // judged.
    if (codec::SplitFields(lines[0].text) != rules.columns) {
        problems.push_back({lines[0].number, "the header must name the columns " +
                                                 Joined(rules.columns) + " for " +
                                                 std::string(rules.table)});
        return;
    }
    // One map per unique column, from a text to the line where it first stood. The keys are views,
    // so the lines must outlive the maps.
    std::vector<std::map<std::string_view, int>> seen(rules.uniqueColumns.size());
    for (size_t i = codec::kHeaderLines; i < lines.size(); ++i) {
        const codec::SourceLine& line = lines[i];
        Fields fields = codec::SplitFields(line.text);
        // A wrong field count or a broken line is already the Id check's to report.
        if (fields.size() != rules.columns.size() || codec::ToValidUtf8(line.text) != line.text)
            continue;
        // A row that fails here still goes through the repeat check, so one line can yield several
        // problems.
        if (auto reason = rules.rowProblem(fields)) problems.push_back({line.number, *reason});
        for (size_t u = 0; u < rules.uniqueColumns.size(); ++u) {
            size_t column = rules.uniqueColumns[u];
            auto [it, added] = seen[u].emplace(fields[column], line.number);
            if (!added) {
                problems.push_back({line.number, std::string(rules.columns[column]) + " \"" +
                                                     std::string(fields[column]) +
                                                     "\" repeats line " +
                                                     std::to_string(it->second)});
            }
        }
    }
}

}  // namespace

std::vector<codec::SourceProblem> CheckTableSource(std::string_view tableName,
                                                   std::string_view source) {
    std::vector<codec::SourceProblem> problems = codec::CheckSource(source);
    for (const TableRules& rules : AllRules())
        if (rules.table == tableName) CheckRows(rules, source, problems);
    // Stability keeps the general problems ahead of the word rules' problems on the same line.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
    return problems;
}

}  // namespace wordmodes
