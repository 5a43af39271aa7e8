/*
 * Turns a stick's length into a star count, and that count into sound and picture names.
 */
#include "drawline/rating.h"

namespace drawline {

Rating RateStick(float len, const LevelNumbers& level) {
    // Each test relies on the ones above having failed, so the thresholds must rise from star1 to
    // `length`.
    if (len > level.length) return {0, false};
    if (len > level.star4) return {4, false};
    if (len > level.star3) return {3, false};
    if (len > level.star2) return {2, false};
    if (len > level.star1) return {1, false};
    return {0, true};
}

std::string_view ClipName(int star) {
    switch (star) {
        case 1:
            return "star1";
        case 2:
            return "star2";
        case 3:
            return "star3";
        case 4:
            return "star4";
        default:
            return "fail";
    }
}

std::string_view PictureName(int star) {
    if (star < 2) return "simple";
    return star == 2 ? "medium" : "full";
}

}  // namespace drawline
