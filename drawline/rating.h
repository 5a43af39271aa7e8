#pragma once

#include <string_view>

#include "drawline/level_rules.h"

namespace drawline {

struct Rating {
    int star = 0;         // 0 to 4
    bool bShort = false;  // 0 stars because the stick stopped at or before star1
};

// A stick rated against the level, strictly greater-than, first match wins: longer than
// `length` is 0 stars (too long), then above star4 4 stars, above star3 3, above star2 2,
// above star1 1, else 0 stars and too short. So exactly `length` earns 4 and exactly star1 is
// too short.
Rating RateStick(float len, const LevelNumbers& level);

// The sound of a rating: "star1" to "star4", anything else "fail".
std::string_view ClipName(int star);

// The finished picture shown for a rating: "simple" below 2 stars, "medium" for 2, "full" for
// 3 or 4.
std::string_view PictureName(int star);

}  // namespace drawline
