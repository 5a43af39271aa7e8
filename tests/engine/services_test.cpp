/*
 * Pins down how the clock, the random generator and the device readings behave at their edges. The
 * tests build these objects locally, so no state passes from one test to another and no engine is
 * started. Clock and generator are first made repeatable, by a fixed time or a seed, and then
 * checked against exact values or bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <set>
#include <vector>

#include "engine/services.h"

using engine::Clock;
using engine::LocalTime;
using engine::Random;

namespace {

// The start leaves its weekday out and the expected time states it, counting from Sunday as 0, so
// the clock has to work the weekday out from the date.
struct Advance {
    LocalTime start;
    long long seconds;
    LocalTime expected;  // weekday included
};

TEST(ClockTest, AdvancingAFixedTimeRollsOverMonthsAndYears) {
    // The century cases tell the leap rules apart: 2000 has a 29 February as a multiple of 400,
    // while 2100 has none, so a day after 28 February 2100 is 1 March.
    const Advance cases[] = {
        {{2023, 12, 31, 23, 59, 59}, 1, {2024, 1, 1, 0, 0, 0, 1}},
        {{2024, 1, 1, 0, 0, 0}, -1, {2023, 12, 31, 23, 59, 59, 0}},
        {{2024, 2, 28, 23, 0, 0}, 3600, {2024, 2, 29, 0, 0, 0, 4}},
        {{2023, 2, 28, 23, 0, 0}, 3600, {2023, 3, 1, 0, 0, 0, 3}},
        {{2100, 2, 28, 12, 0, 0}, 86400, {2100, 3, 1, 12, 0, 0, 1}},
        {{2000, 2, 28, 12, 0, 0}, 86400, {2000, 2, 29, 12, 0, 0, 2}},
        {{2024, 1, 31, 8, 30, 0}, 86400, {2024, 2, 1, 8, 30, 0, 4}},
        {{2024, 4, 30, 23, 59, 30}, 45, {2024, 5, 1, 0, 0, 15, 3}},
        {{2024, 12, 25, 0, 0, 0}, 7 * 86400, {2025, 1, 1, 0, 0, 0, 3}},
    };
    for (const Advance& c : cases) {
        Clock clock;
        clock.SetFixedTime(c.start);
        clock.AdvanceFixedTime(c.seconds);
        LocalTime t = clock.Now();
        EXPECT_EQ(t, c.expected) << c.start.year << "-" << c.start.month << "-" << c.start.day
                                 << " + " << c.seconds << "s gave " << t.year << "-" << t.month
                                 << "-" << t.day << " " << t.hour << ":" << t.minute << ":"
                                 << t.second << " weekday " << t.weekday;
    }
}

TEST(ClockTest, OutOfRangeDatesRollOverAndClearingReturnsToRealTime) {
    Clock clock;
    // February 2024 has 29 days, so day 30 becomes 1 March. Below, month 13 of 2023 is January
    // 2024, and hour 24 carries that on to 2 January.
    clock.SetFixedTime(2024, 2, 30);
    EXPECT_EQ(clock.Now(), (LocalTime{2024, 3, 1, 0, 0, 0, 5}));
    clock.SetFixedTime(2023, 13, 1, 24);
    EXPECT_EQ(clock.Now(), (LocalTime{2024, 1, 2, 0, 0, 0, 2}));

    clock.ClearFixedTime();
    EXPECT_FALSE(clock.fixed());
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    EXPECT_EQ(clock.Now().year, tm.tm_year + 1900);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    // Interleaves the three kinds of draw so that they share one sequence. An int and a float both
    // fit a double exactly, which allows comparing with ==.
    auto draw = [](Random& r) {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(r.Range(-5, 17));
            out.push_back(r.Range(0.5f, 2.5f));
            out.push_back(r.Value());
        }
        return out;
    };
    Random a, b;
    a.Seed(20240601);
    b.Seed(20240601);
    auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    a.Seed(20240601);
    EXPECT_EQ(first, draw(a));
    b.Seed(7);
    EXPECT_NE(first, draw(b));
}

TEST(RandomTest, ValuesStayInTheirRanges) {
    Random r;
    r.Seed(1);
    std::set<int> faces;
    for (int i = 0; i < 2000; ++i) {
        // The int range leaves its upper bound out, so this is a die of 1 to 6; the float range
        // below may return its upper bound.
        int face = r.Range(1, 7);
        ASSERT_GE(face, 1);
        ASSERT_LT(face, 7);
        faces.insert(face);
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // The width of this range does not fit an int, so a plain max - min would overflow.
        int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(wide, std::numeric_limits<int>::max());
    }
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_EQ(r.Range(3, 3), 3);
    // A reversed range gives its first bound back, as the empty one above does.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(ServicesTest, ReadingsStartAsAnUprightPhoneAndRejectOddValues) {
    engine::Services s;
    EXPECT_EQ(s.brightness(), 128);
    EXPECT_EQ(s.acceleration(), engine::Vec3(0, -1, 0));
    s.SetBrightness(300);
    EXPECT_EQ(s.brightness(), 255);
    s.SetBrightness(-4);
    EXPECT_EQ(s.brightness(), 0);
    s.SetBrightnessUnreadable();
    EXPECT_FALSE(s.brightness().has_value());
    s.SetBrightness(200);
    EXPECT_EQ(s.brightness(), 200);
    s.SetAcceleration({0.5f, -0.5f, 0});
    // One NaN component rejects the whole vector: y stays -0.5 instead of becoming 0.
    s.SetAcceleration({std::nanf(""), 0, 0});
    EXPECT_EQ(s.acceleration(), engine::Vec3(0.5f, -0.5f, 0));
}

}  // namespace
