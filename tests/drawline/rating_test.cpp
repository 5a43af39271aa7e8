/*
 * Checks the pure rules behind a finished stick: its star rating, the sound and picture chosen for
 * the stars, and the time taken to turn at a corner. Each rule is a plain function or a static one
 * of Draw, so the tests need no scene and run over tables of input and expected result.
 */
#include "drawline/rating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawline/draw.h"

using drawline::Draw;
using drawline::LevelNumbers;
using drawline::RateStick;

TEST(Rating, StrictThresholdsFromTooShortToTooLong) {
    const LevelNumbers level{15, 6, 9, 12, 14, {}};
    // Large enough to survive float rounding near 15, and far smaller than any band between two
    // thresholds.
    const float above = 0.001f;
    struct Case {
        float len;
        int star;
        bool bShort;
    };
    // Each band leaves out its lower limit and includes its upper one: 9 still earns 1 star, and
    // 9.001 earns 2. Zero stars occur at both ends, and bShort tells them apart.
    const Case cases[] = {
        {0, 0, true},           {6, 0, true},    // exactly star1 is too short
        {6 + above, 1, false},  {9, 1, false},   //
        {9 + above, 2, false},  {12, 2, false},  //
        {12 + above, 3, false}, {14, 3, false},  // exactly star4 is 3 stars
        {14 + above, 4, false}, {15, 4, false},  // exactly length is perfect
        {15 + above, 0, false}, {40, 0, false},  // too long, not too short
    };
    for (const Case& c : cases) {
        drawline::Rating r = RateStick(c.len, level);
        EXPECT_EQ(r.star, c.star) << "stick " << c.len;
        EXPECT_EQ(r.bShort, c.bShort) << "stick " << c.len;
    }
}

TEST(Rating, SoundsAndPicturesByStars) {
    const char* clips[] = {"fail", "star1", "star2", "star3", "star4", "fail"};
    const char* pictures[] = {"simple", "simple", "medium", "full", "full"};
    // The 5 lies past the highest rating; like -1 below, it falls back to the sound for a failure.
    for (int star = 0; star <= 5; ++star) EXPECT_EQ(Draw::clip_name(star), clips[star]);
    EXPECT_EQ(Draw::clip_name(-1), "fail");
    for (int star = 0; star <= 4; ++star) EXPECT_EQ(drawline::PictureName(star), pictures[star]);
}

TEST(Rating, CornerTimesFollowTheSmallerTurn) {
    struct Case {
        float to, from, seconds;
    };
    // The time is the smaller turn divided by 180, held between 0.1 and 0.3 seconds. From 0 to 270
    // degrees is a turn of 90, which gives 0.5 and is cut to 0.3; 36 degrees give 0.2 unchanged.
    const Case cases[] = {
        {90, 0, 0.3f},          {270, 0, 0.3f},          // a right angle either way
        {10, 0, 0.1f},          {0, 10, 0.1f},           // small turns take the least time
        {36, 0, 0.2f},          {54, 0, 0.3f},           //
        {10, 350, 20.0f / 180}, {350, 10, 20.0f / 180},  // across 0 degrees
        {180, 0, 0.3f},         {0, 0, 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Draw::CalcTime({0, 0, c.to}, {0, 0, c.from}), c.seconds, 1e-5)
            << c.from << " -> " << c.to;
}
