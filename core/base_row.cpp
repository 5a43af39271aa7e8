/*
 * Turns the text of one table line into typed values. A row's Convert takes its fields from Fields
 * and passes each to a parser. Vectors and rectangles are all built on the float list, which
 * splits at SEP1 and parses part by part, so one bad part becomes 0 without shifting its
 * neighbours.
 */
#include "core/base_row.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/table_codec.h"

namespace core {

namespace {

// The casts matter because std::isspace is undefined for negative char values, which bytes of
// non-ASCII text can be.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Empty parts are kept: "1;;3" gives three parts and "1;" gives two. Empty text would give one
// empty part, so the list parsers return before calling this.
std::vector<std::string_view> ListParts(std::string_view s) {
    std::vector<std::string_view> parts;
    while (true) {
        size_t end = s.find(BaseRow::SEP1);
        parts.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return parts;
}

}  // namespace

// A row type that does not override this ends its table at the first data line.
bool BaseRow::Convert(std::string_view /*line*/) {
    return false;
}

// Only pads, never cuts: fields beyond count stay in the result.
std::vector<std::string_view> BaseRow::Fields(std::string_view line, size_t count) {
    std::vector<std::string_view> fields = table_codec::SplitFields(line);
    if (fields.size() < count) fields.resize(count);
    return fields;
}

std::string BaseRow::ToString(std::string_view s) {
    return std::string(s);
}

int BaseRow::ToInt(std::string_view s) {
    s = Trimmed(s);
    // std::from_chars does not accept a leading plus, so "+5" has it removed first.
    if (s.starts_with('+')) s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12abc" and "1.5" give 0, as does a number too large for an
    // int.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return 0;
    return value;
}

float BaseRow::ToFloat(std::string_view s) {
    s = Trimmed(s);
    if (s.starts_with('+')) s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // std::from_chars accepts "inf" and "nan", so these are turned into 0 here.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return 0;
    return value;
}

engine::Vec3 BaseRow::ToVector3(std::string_view s) {
    std::vector<float> v = ToListFloat(s);
    // Missing parts become 0 and extra ones are dropped: "1;2" gives (1, 2, 0).
    v.resize(3);
    return {v[0], v[1], v[2]};
}

engine::Vec2 BaseRow::ToVector2(std::string_view s) {
    return ToVector3(s).xy();
}

engine::Rect BaseRow::ToRect(std::string_view s) {
    std::vector<float> v = ToListFloat(s);
    v.resize(4);
    return {v[0], v[1], v[2], v[3]};
}

std::vector<int> BaseRow::ToListInt(std::string_view s) {
    std::vector<int> out;
    if (s.empty()) return out;
    for (std::string_view part : ListParts(s)) out.push_back(ToInt(part));
    return out;
}

std::vector<float> BaseRow::ToListFloat(std::string_view s) {
    std::vector<float> out;
    if (s.empty()) return out;
    for (std::string_view part : ListParts(s)) out.push_back(ToFloat(part));
    return out;
}

std::vector<engine::Vec2> BaseRow::ToListVector2(std::string_view s) {
    std::vector<float> v = ToListFloat(s);
    std::vector<engine::Vec2> out;
    // Takes whole pairs only: "1;2;3" gives the single vector (1, 2). Writing the bound as i + 2
    // avoids the unsigned wrap that size() - 2 would have on an empty list.
    for (size_t i = 0; i + 2 <= v.size(); i += 2) out.push_back({v[i], v[i + 1]});
    return out;
}

std::vector<engine::Vec3> BaseRow::ToListVector3(std::string_view s) {
    std::vector<float> v = ToListFloat(s);
    std::vector<engine::Vec3> out;
    for (size_t i = 0; i + 3 <= v.size(); i += 3) out.push_back({v[i], v[i + 1], v[i + 2]});
    return out;
}

std::vector<engine::Rect> BaseRow::ToListRect(std::string_view s) {
    std::vector<float> v = ToListFloat(s);
    std::vector<engine::Rect> out;
    for (size_t i = 0; i + 4 <= v.size(); i += 4)
        out.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    return out;
}

}  // namespace core
