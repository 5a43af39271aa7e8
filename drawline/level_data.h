#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawline/level_rules.h"

namespace drawline {

// The resource path of a level's data or picture: "ImageData/FRUITS/3/data".
std::string LevelResourcePath(std::string_view subjectName, int levId, std::string_view file);

// Reads a level data file: a JSON object with the reals "length", "star1" to "star4" and
// "points", a list of objects with the reals "x" and "y". Nothing when the text is not JSON, a
// key is missing or a number is written without a fraction (which does not read as a real).
std::optional<LevelNumbers> ParseLevelData(std::string_view text);

}  // namespace drawline
