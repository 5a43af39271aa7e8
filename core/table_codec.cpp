/*
 * Turns a readable table source into the shipped byte form and reports what is wrong with a
 * source. SourceLines is the first step of both CheckSource and NormalizeSource, so the two agree
 * on which lines exist; EncodeSource inverts the normalized text. Encoding runs no checks, so a
 * caller that wants problems reported calls CheckSource as well. The line and field splitters
 * return views into their input, so its buffer must outlive the results.
 */
#include "core/table_codec.h"

#include <charconv>
#include <limits>
#include <map>
#include <optional>

namespace core::table_codec {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t Utf8SequenceLength(std::string_view s) {
    // `s` must not be empty: byte(0) is read without a size test.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(0);
    if (b0 < 0x80) return 1;
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and this test keeps the reads
    // below inside `s`.
    if (s.size() < n) return 0;
    if (byte(1) < lo || byte(1) > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return n;
}

// from_chars accepts neither a leading plus nor blanks, so one plus is removed first; the end test
// then refuses leftovers. "+12" gives 12, while "12a", " 12" and a number too big for long long
// give nothing.
std::optional<long long> StrictInteger(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<SourceLine> SourceLines(std::string_view source) {
    // Left in place, the mark would become part of the first field, which would then not equal
    // "Id".
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    std::vector<SourceLine> lines;
    int number = 0;
    while (!source.empty()) {
        size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back({number, line});
    }
    return lines;
}

void InvertBytes(std::vector<uint8_t>& bytes) {
    // Twice inverted is unchanged: 65 becomes 190, and 255 - 190 is 65 again.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(255 - b);
}

std::vector<uint8_t> InvertedBytes(std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    InvertBytes(bytes);
    return bytes;
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        size_t n = Utf8SequenceLength(text);
        if (n == 0) {
            out += kReplacement;
            // Only one byte is skipped, so a valid character right after a bad byte survives. A
            // three-byte character missing its last byte yields two replacements.
            n = 1;
        } else {
            out += text.substr(0, n);
        }
        text.remove_prefix(n);
    }
    return out;
}

// Unlike in SourceLines, a lone CR or LF does not end a line here and stays in its text.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find(kLineEnd);
        std::string_view line = text.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + kLineEnd.size());
    }
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        size_t end = line.find(kFieldSeparator);
        // Runs at least once, so even an empty line gives one empty field and fields[0] exists.
        // "1,,x," gives four fields, the second and fourth empty.
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    return fields;
}

std::vector<SourceProblem> CheckSource(std::string_view source) {
    std::vector<SourceProblem> problems;
    std::vector<SourceLine> lines = SourceLines(source);
    size_t columns = 0;
    std::map<long long, int> seen;  // Id -> line where it first appeared
    std::optional<long long> previousId;

    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        auto problem = [&](std::string reason) {
            problems.push_back({line.number, std::move(reason)});
        };
        // The conversion returns its input unchanged exactly when the text is well-formed, so a
        // difference means a bad byte.
        if (ToValidUtf8(line.text) != line.text) {
            problem("the line is not valid UTF-8");
            continue;
        }
        // SourceLines removes a single CR at the end, so a line ending in CR CR LF is caught here
        // too.
        if (line.text.find('\r') != std::string_view::npos) {
            problem("a carriage return inside the line");
            continue;
        }
        std::vector<std::string_view> fields = SplitFields(line.text);
        if (i == 0) {
            columns = fields.size();
            if (fields[0] != "Id")
                problem("the first header line must name the columns, starting with \"Id\"");
            continue;
        }
        // The second and third header lines get only the two character tests above.
        if (i < static_cast<size_t>(kHeaderLines)) continue;

        // No `continue` here: the Id is still checked, so one row can report both problems.
        if (fields.size() != columns) {
            problem("the row has " + std::to_string(fields.size()) + " fields, the header names " +
                    std::to_string(columns) + " (a text field cannot hold a comma)");
        }
        std::optional<long long> id = StrictInteger(fields[0]);
        if (!id) {
            problem("Id \"" + std::string(fields[0]) + "\" is not an integer");
            continue;
        }
        if (*id < 1) {
            problem("Id " + std::to_string(*id) + " is below 1");
            continue;
        }
        if (*id > std::numeric_limits<int>::max()) {
            problem("Id " + std::to_string(*id) + " is too large");
            continue;
        }
        if (auto it = seen.find(*id); it != seen.end()) {
            problem("Id " + std::to_string(*id) + " repeats the Id of line " +
                    std::to_string(it->second));
            continue;
        }
        // Compared with the last accepted Id, not the highest: Ids 1, 9, 2, 3 give one problem, at
        // 2.
        if (previousId && *id < *previousId) {
            problem("Id " + std::to_string(*id) + " comes after Id " + std::to_string(*previousId) +
                    ": rows must be in ascending Id order");
        }
        seen.emplace(*id, line.number);
        previousId = *id;
    }
    if (lines.size() < static_cast<size_t>(kHeaderLines)) {
        int last = lines.empty() ? 1 : lines.back().number;
        problems.push_back({last, "the table needs three header lines before its rows"});
    }
    return problems;
}

std::string NormalizeSource(std::string_view source) {
    std::string out;
    // The extra sixteenth leaves room for added CRs; it only saves reallocations and does not
    // limit the result.
    out.reserve(source.size() + source.size() / 16);
    for (const SourceLine& line : SourceLines(source)) {
        out += line.text;
        out += kLineEnd;
    }
    return out;
}

std::vector<uint8_t> EncodeSource(std::string_view source) {
    return InvertedBytes(NormalizeSource(source));
}

}  // namespace core::table_codec
