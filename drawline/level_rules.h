#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// The numbers of a line-drawing level and the rules they must follow: the game's at load, the
// level tool's (stricter) when it builds the shipped levels. Depends on the standard library
// only, so the level tool builds it too.
namespace drawline {

struct OutlinePoint {
    float x = 0;
    float y = 0;
};

// A level as its data file gives it, in the game's precision.
struct LevelNumbers {
    float length = 0;  // the perfect stick
    float star1 = 0;   // thresholds of 1 to 4 stars
    float star2 = 0;
    float star3 = 0;
    float star4 = 0;
    std::vector<OutlinePoint> points;  // the closed outline's corners in order
};

// The length of segment k of a closed outline: from point k to point k + 1, the last one back
// to point 0. Works on any point type with x and y, so the drawing walks the outline with the
// very sums the rules check.
template <class Point>
float SegmentLength(const std::vector<Point>& points, size_t k) {
    const Point& a = points[k];
    const Point& b = points[(k + 1) % points.size()];
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The length of the path from point 0 through the points in order to point `upTo`; with
// upTo = the number of points, the whole closed outline.
template <class Point>
float PathLength(const std::vector<Point>& points, size_t upTo) {
    float sum = 0;
    for (size_t k = 0; k < upTo && k < points.size(); ++k) sum += SegmentLength(points, k);
    return sum;
}

template <class Point>
float Perimeter(const std::vector<Point>& points) {
    return PathLength(points, points.size());
}

inline constexpr float kMinStickLength = 1.0f;     // a shorter stick is a cancelled press
inline constexpr float kMinFourStarWindow = 0.5f;  // from star4 to length
inline constexpr float kMinPerimeter = 15.0f;
inline constexpr float kMaxPerimeter = 40.0f;

// Why the game cannot play the level ("" when it can): fewer than 2 points, a number that is
// not finite, a segment of zero length, thresholds not rising (0 < star1 < star2 < star3 <
// star4 < length) or star4 beyond the outline, where the zones could not be laid.
std::string LoadProblem(const LevelNumbers& level);

// Why the level may not ship ("" when it may): LoadProblem's reasons, and fewer than 3 points,
// a length above the perimeter or below 1, a 4-star window shorter than half a unit, or a
// perimeter outside 15 to 40 units.
std::string AuthoringProblem(const LevelNumbers& level);

}  // namespace drawline
