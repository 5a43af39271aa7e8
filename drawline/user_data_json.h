#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawline/user_data_draw.h"

namespace drawline {

// The record as one JSON text: keys "mode", "subType", "subjects", "levId" in that order,
// enumerations as integers, each subject as "type", "maxLevel" and its twelve "stars".
std::string ToJsonText(const UserDataDraw& record);

// Reads a stored text back onto a new record. Nothing when the text is not a JSON object.
// A readable record is made usable: one subject of each type in type order (the first of a
// type in the text; a missing one locked), twelve stars each within 0..4, highest levels
// within 0..12 and ANIMAL's at least 1, the mode, subject and level within their ranges; a key
// that is missing or of the wrong kind keeps the new record's value. Each change made is
// described in `corrections`.
std::optional<UserDataDraw> FromJsonText(std::string_view text,
                                         std::vector<std::string>* corrections = nullptr);

}  // namespace drawline
