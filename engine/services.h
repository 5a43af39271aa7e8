#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/math.h"

namespace engine {

// A local date and time as the phone shows it.
struct LocalTime {
    int year = 2000;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int weekday = 6;  // 0 = Sunday
    bool operator==(const LocalTime&) const = default;
};

// The local clock: the real time unless a test fixed it.
class Clock {
  public:
    LocalTime Now() const;
    // Out-of-range fields roll over (day 32 of January is 1 February); the weekday is derived.
    void SetFixedTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void SetFixedTime(const LocalTime& t);
    void ClearFixedTime() { fixed_.reset(); }
    bool fixed() const { return fixed_.has_value(); }
    // Moves the fixed time on (or back); without a fixed time it starts from the real time.
    void AdvanceFixedTime(long long seconds);

  private:
    std::optional<long long> fixed_;  // seconds since 1970-01-01 00:00 of the local calendar
};

// Seedable random numbers; the same seed gives the same sequence on every platform.
class Random {
  public:
    Random();  // seeded from the real clock
    void Seed(uint32_t seed);
    uint32_t seed() const { return seed_; }
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A number in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A number in [0, 1].
    float Value();

  private:
    uint32_t seed_ = 0;
    std::mt19937 gen_;
};

// Platform readings that the game reads and the input layer or tests set.
class Services {
  public:
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    LocalTime Now() const { return clock_.Now(); }
    Random& random() { return random_; }

    // Screen brightness, 0..255; nothing while the setting cannot be read.
    std::optional<int> brightness() const { return brightness_; }
    void SetBrightness(int value);
    // Readings fail until the brightness is set again (a phone that refuses the setting).
    void SetBrightnessUnreadable() { brightness_.reset(); }

    // Acceleration in units of gravity; (0, -1, 0) while the phone is held upright.
    Vec3 acceleration() const { return acceleration_; }
    void SetAcceleration(Vec3 a);

  private:
    Clock clock_;
    Random random_;
    std::optional<int> brightness_ = 128;
    Vec3 acceleration_{0, -1, 0};
};

}  // namespace engine
