#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawline/level_rules.h"

// The readable source of one subject's levels, from which the level tool writes each level's
// data file and pictures. Depends on the standard library and the JSON library only.
//
// A source is a list of statements, one a line; "# " starts a comment. Each level is a block:
//
//   level 3 pear                      the level number (1 to 12) and a name
//   length 17.84                      the perfect stick, at most the outline's perimeter
//   stars 12.31 14.10 15.53 16.80     the thresholds of 1 to 4 stars
//   colors #f2c14e #6b4a12            the picture's body and line colours
//   outline 0.00 -2.40  1.10 -2.10    the outline's corners as x y pairs in world units (y
//     1.80 -1.00 ...                  up, the picture centred on the origin); a line that
//                                     starts with a number goes on with the list above it
//   circle #3a2a10 0.50 1.20 0.15     a dot: colour, centre, radius
//   stroke #6b4a12 0.06 x y x y ...   a line: colour, width, points
//   patch #8bc34a x y x y x y ...     a filled shape: colour, corners
//
// Colours are #rrggbb or #rrggbbaa.
namespace drawline {

struct SourcePoint {
    double x = 0;
    double y = 0;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Detail {
    enum class Kind { Circle, Stroke, Patch };
    Kind kind = Kind::Circle;
    Rgba colour;
    double width = 0;                 // a stroke's
    double radius = 0;                // a circle's
    std::vector<SourcePoint> points;  // a circle's centre, a stroke's or a patch's corners
};

struct SourceLevel {
    int number = 0;
    std::string name;
    int line = 0;  // where its block starts
    double length = 0;
    std::array<double, 4> stars{};
    Rgba body{255, 255, 255, 255};
    Rgba lineColour{40, 40, 40, 255};
    std::vector<SourcePoint> outline;
    std::vector<Detail> details;

    // The numbers as the game reads them back from the data file.
    LevelNumbers Numbers() const;
};

struct LevelSource {
    std::vector<SourceLevel> levels;  // in level order once the source has no problems
    // Each names the source, the line and the level: "ANIMAL.levels:12: level 2: ...".
    std::vector<std::string> problems;
};

// Reads and checks a subject's source: its syntax, levels 1 to 12 once each, and the rules
// every shipped level follows (AuthoringProblem).
LevelSource ReadLevelSource(std::string_view sourceName, std::string_view text);

// The level's data file: "length", "star1" to "star4" and "points" with "x" and "y", every
// number written as a real.
std::string LevelDataJson(const SourceLevel& level);

}  // namespace drawline
