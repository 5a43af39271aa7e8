#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The shipped data-table format, shared by the game and the build's table encoder:
// every byte stored as 255 - b, UTF-8 text, lines ended by CR LF, three header lines, then one
// row per line with comma-separated fields and the integer Id first.
// Depends on the standard library only, so the encoder can build it on its own.
namespace core::table_codec {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr char kFieldSeparator = ',';
inline constexpr int kHeaderLines = 3;

// Flips every byte (b becomes 255 - b); the same operation stores and restores a file.
void InvertBytes(std::vector<uint8_t>& bytes);
std::vector<uint8_t> InvertedBytes(std::string_view text);

// Replaces every byte that does not belong to a well-formed UTF-8 sequence with U+FFFD.
std::string ToValidUtf8(std::string_view text);

// Splits at every CR LF and drops the empty lines.
std::vector<std::string_view> SplitLines(std::string_view text);
// Splits at every comma; no quoting, escaping or trimming.
std::vector<std::string_view> SplitFields(std::string_view line);

// A source line with its 1-based line number in the file.
struct SourceLine {
    int number;
    std::string_view text;
};
// Splits a table source at LF, dropping one CR before each LF and a leading byte-order mark;
// blank lines are left out.
std::vector<SourceLine> SourceLines(std::string_view source);

// A problem found in a readable table source (1-based line number of the source file).
struct SourceProblem {
    int line = 0;
    std::string reason;
};

// Checks a readable source (UTF-8, LF or CR LF lines): three header lines, the first naming the
// columns starting with "Id"; every row with one field per column and an Id that is an integer
// of at least 1, unique and greater than the row's before it.
std::vector<SourceProblem> CheckSource(std::string_view source);

// The shipped text of a source: a leading byte-order mark and blank lines dropped, every line
// ended by CR LF.
std::string NormalizeSource(std::string_view source);

// The shipped file of a source: its normalized text, every byte inverted.
std::vector<uint8_t> EncodeSource(std::string_view source);

}  // namespace core::table_codec
