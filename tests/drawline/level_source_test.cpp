/*
 * Feeds level source texts to ReadLevelSource and checks both what it accepts and what it reports
 * as problems. A good text must give twelve levels whose JSON the game's own parser reads back
 * with the same numbers. Each bad text differs from the good one at level 5 alone, so the expected
 * problem can be traced to one broken rule. Problems come back as a list of strings, which the
 * tests join before searching.
 */
#include "drawline/level_source.h"

#include <gtest/gtest.h>

#include <string>

#include "drawline/level_data.h"

using drawline::ReadLevelSource;

namespace {

// A valid level: a 4 by 4 square with perimeter 16, a length of 15.5 just under it, and rising
// thresholds that stay below the length. The outline runs over two lines, so reading it back also
// covers a continued statement.
std::string Square(int n) {
    return "level " + std::to_string(n) +
           " square\n"
           "length 15.5\n"
           "stars 6 9 12 14\n"
           "colors #ffffff #202020\n"
           "outline 0 0  0 4\n"
           "  4 4  4 0\n"
           "circle #ff0000 1 1 0.2\n";
}

// Twelve good levels, level 5 given by `level5`.
std::string Source(const std::string& level5) {
    std::string s = "# a subject\n";
    for (int n = 1; n <= 12; ++n) s += n == 5 ? level5 : Square(n);
    return s;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

}  // namespace

TEST(LevelSource, AGoodSourceGivesTwelveLevelsWhoseDataTheGameReadsBack) {
    drawline::LevelSource read = ReadLevelSource("FRUITS.levels", Source(Square(5)));
    ASSERT_TRUE(read.problems.empty()) << Joined(read.problems);
    ASSERT_EQ(read.levels.size(), 12u);
    // Levels count from 1 and the list from 0, so level 5 is at index 4.
    const drawline::SourceLevel& level = read.levels[4];
    EXPECT_EQ(level.number, 5);
    EXPECT_EQ(level.name, "square");
    ASSERT_EQ(level.details.size(), 1u);
    // Compared without tolerance against a double: a radius narrowed to float on the way would
    // fail, since 0.2f is not equal to 0.2.
    EXPECT_EQ(level.details[0].radius, 0.2);

    const std::string json = drawline::LevelDataJson(level);
    EXPECT_NE(json.find("\"star1\":6.0"), std::string::npos) << json;  // whole numbers as reals
    std::optional<drawline::LevelNumbers> back = drawline::ParseLevelData(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->length, 15.5f);
    EXPECT_EQ(back->star4, 14.0f);
    ASSERT_EQ(back->points.size(), 4u);
    EXPECT_EQ(back->points[2].x, 4.0f);
    EXPECT_TRUE(drawline::LoadProblem(*back).empty());
}

TEST(LevelSource, TheToolRefusesEachBrokenRuleNamingTheSourceAndTheLevel) {
    // Ends with a line break, so a case can append one more statement to the level.
    auto level5 = [](const std::string& length, const std::string& stars,
                     const std::string& outline) {
        return "level 5 broken\nlength " + length + "\nstars " + stars + "\noutline " + outline +
               "\n";
    };
    const std::string square = "0 0  0 4  4 4  4 0";
    struct Case {
        std::string level5;
        // Part of the expected problem, not the whole of it; a level that breaks further rules as
        // well still matches.
        std::string reason;
    };
    // Points and segments count from 0, and the outline closes itself: repeating the first point
    // at the end makes segment 4, from point 4 back to point 0, empty. The limits are strict where
    // a case sits right on them: a first threshold of 0 and a fourth equal to the length of 15.5
    // are both refused. A fourth threshold of 15.1 rises properly but leaves a window of just 0.4
    // below the length, which is too narrow.
    const Case cases[] = {
        {level5("15.5", "6 9 12 14", "0 0  0 4"), "the outline has 2 points; at least 3"},
        {level5("15.5", "6 9 12 14", "0 0  0 4  0 4  4 4  4 0"),
         "segment 1 (point 1 to point 2) has zero length"},
        {level5("15.5", "6 9 12 14", "0 0  0 4  4 4  4 0  0 0"),
         "segment 4 (point 4 to point 0) has zero length"},
        {level5("15.5", "9 6 12 14", square), "the thresholds do not rise"},
        {level5("15.5", "0 9 12 14", square), "the thresholds do not rise"},
        {level5("15.5", "6 9 12 15.5", square), "the thresholds do not rise"},
        {level5("16.5", "6 9 12 14", square), "length 16.5 is above the perimeter 16"},
        {level5("0.9", "0.1 0.2 0.3 0.35", square), "length 0.9 is below 1"},
        {level5("15.5", "6 9 12 15.1", square), "the 4-star window"},
        {level5("11", "5 7 9 10", "0 0  0 3  3 3  3 0"), "the perimeter 12 is outside 15 to 40"},
        {level5("43", "20 30 35 40", "0 0  0 11  11 11  11 0"),
         "the perimeter 44 is outside 15 to 40"},
        {"level 5 broken\nstars 6 9 12 14\noutline " + square + "\n", "no length"},
        {level5("15.5", "6 9 12", square), "'stars' needs 4 numbers"},
        {level5("1S.5", "6 9 12 14", square), "'1S.5' is not a number"},
        {level5("15.5", "6 9 12 14", "0 0  0 4  4 4  4"), "a point lacks its y"},
        {level5("15.5", "6 9 12 14", square) + "colors #fff #000000\n", "colors needs two colours"},
        {level5("15.5", "6 9 12 14", square) + "stripe #000000 1 1\n",
         "unknown statement 'stripe'"},
        {level5("15.5", "6 9 12 14", square) + "stroke #000000 0.1 1 1\n",
         "a detail has too few points"},
        {Square(4), "level 5 is missing"},
    };
    for (const Case& c : cases) {
        drawline::LevelSource read = ReadLevelSource("ANIMAL.levels", Source(c.level5));
        const std::string problems = Joined(read.problems);
        EXPECT_NE(problems.find(c.reason), std::string::npos)
            << "wanted: " << c.reason << "\ngot:\n"
            << problems;
        // A missing level has no place in the source to point at, so that case is excused from the
        // checks for the source name and the level prefix.
        if (c.reason != "level 5 is missing") {
            EXPECT_NE(problems.find("ANIMAL.levels:"), std::string::npos) << problems;
            EXPECT_NE(problems.find("level 5: "), std::string::npos) << problems;
        }
    }
    // All twelve levels are present and good here, so the repeated level 5 is what has to raise
    // the problem.
    drawline::LevelSource twice = ReadLevelSource("ANIMAL.levels", Source(Square(5)) + Square(5));
    EXPECT_NE(Joined(twice.problems).find("level 5 is given twice"), std::string::npos);
}
