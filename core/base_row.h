#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace core {

// Base of every data-table row: its Id, and tolerant parsers for field texts (anything that
// does not parse gives 0).
class BaseRow {
public:
    static constexpr char SEP = ',';   // between fields
    static constexpr char SEP1 = ';';  // between the parts of a list value
    static constexpr char SEP2 = '_';

    virtual ~BaseRow() = default;

    int Id = 0;

    // Reads one line of the table into the row; false ends the table at this line.
    virtual bool Convert(std::string_view line);

    static std::string ToString(std::string_view s);
    static int ToInt(std::string_view s);
    static float ToFloat(std::string_view s);
    static engine::Vec3 ToVector3(std::string_view s);
    static engine::Vec2 ToVector2(std::string_view s);
    static engine::Rect ToRect(std::string_view s);
    static std::vector<int> ToListInt(std::string_view s);
    static std::vector<float> ToListFloat(std::string_view s);
    static std::vector<engine::Vec2> ToListVector2(std::string_view s);
    static std::vector<engine::Vec3> ToListVector3(std::string_view s);
    static std::vector<engine::Rect> ToListRect(std::string_view s);

protected:
    // The fields of a line, padded with empty ones up to `count`: a short line never makes a
    // row read past its end.
    static std::vector<std::string_view> Fields(std::string_view line, size_t count);
};

}  // namespace core
