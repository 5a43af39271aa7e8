/*
 * Judges a level's numbers in two grades and answers with the first broken rule as text, or an
 * empty string when none is broken. AuthoringProblem runs LoadProblem inside it, so a level that
 * passes the strict check also passes the one for loading. The checks go from the basic to the
 * derived, since later ones compute with values the earlier ones have vetted.
 */
#include "drawline/level_rules.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace drawline {

namespace {

bool AllFinite(const LevelNumbers& level) {
    for (float v : {level.length, level.star1, level.star2, level.star3, level.star4})
        if (!std::isfinite(v)) return false;
    for (const OutlinePoint& p : level.points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// The last segment runs back to point 0, so an outline that repeats its first corner at the end
// fails: (0,0), (4,0), (0,0) gives segment 2, point 2 to point 0.
std::string ZeroSegment(const LevelNumbers& level) {
    for (size_t k = 0; k < level.points.size(); ++k)
        if (!(SegmentLength(level.points, k) > 0))
            return "segment " + std::to_string(k) + " (point " + std::to_string(k) + " to point " +
                   std::to_string((k + 1) % level.points.size()) + ") has zero length";
    return "";
}

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::string LoadProblem(const LevelNumbers& level) {
    if (level.points.size() < 2)
        return "the outline has " + std::to_string(level.points.size()) +
               " points; at least 2 are needed";
    // Must come before the segment check: a NaN coordinate fails the > 0 test there and would be
    // reported as a zero length.
    if (!AllFinite(level)) return "a number is not finite";
    if (std::string zero = ZeroSegment(level); !zero.empty()) return zero;
    if (!(0 < level.star1 && level.star1 < level.star2 && level.star2 < level.star3 &&
          level.star3 < level.star4 && level.star4 < level.length))
        return "the thresholds do not rise: 0 < star1 " + Number(level.star1) + " < star2 " +
               Number(level.star2) + " < star3 " + Number(level.star3) + " < star4 " +
               Number(level.star4) + " < length " + Number(level.length) + " does not hold";
    float perimeter = Perimeter(level.points);
    if (level.star4 > perimeter)
        return "star4 " + Number(level.star4) + " lies beyond the outline (perimeter " +
               Number(perimeter) + ")";
    return "";
}

std::string AuthoringProblem(const LevelNumbers& level) {
    // Comes before LoadProblem, whose message would ask for only 2 points.
    if (level.points.size() < 3)
        return "the outline has " + std::to_string(level.points.size()) +
               " points; at least 3 are needed";
    if (std::string problem = LoadProblem(level); !problem.empty()) return problem;
    float perimeter = Perimeter(level.points);
    if (level.length > perimeter)
        return "length " + Number(level.length) + " is above the perimeter " + Number(perimeter);
    if (level.length < kMinStickLength)
        return "length " + Number(level.length) + " is below " + Number(kMinStickLength);
    // With length 20, star4 at 19.5 leaves exactly 0.5 and passes; 19.6 leaves about 0.4 and is
    // refused.
    if (level.length - level.star4 < kMinFourStarWindow)
        return "the 4-star window " + Number(level.length - level.star4) + " is shorter than " +
               Number(kMinFourStarWindow);
    if (perimeter < kMinPerimeter || perimeter > kMaxPerimeter)
        return "the perimeter " + Number(perimeter) + " is outside " + Number(kMinPerimeter) +
               " to " + Number(kMaxPerimeter);
    return "";
}

}  // namespace drawline
