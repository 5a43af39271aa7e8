#pragma once

#include <string_view>
#include <vector>

#include "core/table_codec.h"

// The build-time check of a readable table source: the Id rules every table follows, then the
// rules of the word tables, chosen by the table's name ("GuessTable", "IdionTable").
// Depends on the standard library and the table codec only, so the table encoder builds it.
namespace wordmodes {

// Every problem of the source, in line order; empty when the table may ship.
std::vector<core::table_codec::SourceProblem> CheckTableSource(std::string_view tableName,
                                                               std::string_view source);

}  // namespace wordmodes
