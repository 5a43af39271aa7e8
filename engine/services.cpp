/*
 * Provides the game's clock, random numbers and device readings. The clock handles local time as
 * plain seconds since 1970 and converts to and from calendar fields by arithmetic, so a fixed time
 * and the real time take the same path to a LocalTime. Random draws its numbers from one
 * generator, so results depend on the seed and on the order of calls.
 */
#include "engine/services.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/log.h"

namespace engine {
namespace {

constexpr long long kSecondsPerDay = 86400;

// Rounds down where the built-in division rounds toward zero: -1 / 86400 is 0, but this gives -1,
// so the second before 1970 falls on the day before.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12; the day may overflow).
long long DaysFromCivil(long long y, long long m, long long d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const long long era = FloorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468, so the result is day 0.
    return era * 146097 + doe - 719468;
}

LocalTime CivilFromSeconds(long long s) {
    const long long days = FloorDiv(s, kSecondsPerDay);
    const long long rest = s - days * kSecondsPerDay;
    const long long z = days + 719468;
    const long long era = FloorDiv(z, 146097);
    const long long doe = z - era * 146097;
    // The corrections take out leap days, so the last day of a leap year stays in its year: day
    // 1460 gives 1459 / 365 = 3, not 4.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    LocalTime t;
    t.year = static_cast<int>(yoe + era * 400 + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    t.weekday = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);  // 1970-01-01: Thursday
    return t;
}

long long SecondsFromFields(long long y, long long mo, long long d, long long h, long long mi,
                            long long s) {
    // Month 14 becomes February of the next year and month 0 December of the year before. Days and
    // smaller units are simply added from the first of that month.
    const long long yearCarry = FloorDiv(mo - 1, 12);
    y += yearCarry;
    mo -= yearCarry * 12;
    return DaysFromCivil(y, mo, 1) * kSecondsPerDay + (d - 1) * kSecondsPerDay + h * 3600 +
           mi * 60 + s;
}

long long RealLocalSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_sec can be 60 in a leap second; holding it at 59 keeps the time from rolling into the
    // next minute.
    return SecondsFromFields(tm.tm_year + 1900LL, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                             std::min(tm.tm_sec, 59));
}

}  // namespace

LocalTime Clock::Now() const {
    return CivilFromSeconds(fixed_ ? *fixed_ : RealLocalSeconds());
}

void Clock::SetFixedTime(int year, int month, int day, int hour, int minute, int second) {
    fixed_ = SecondsFromFields(year, month, day, hour, minute, second);
    // Converting back shows whether a field rolled over: 31 April returns as 1 May and is logged.
    // The time is set either way.
    LocalTime t = CivilFromSeconds(*fixed_);
    if (t.year != year || t.month != month || t.day != day || t.hour != hour ||
        t.minute != minute || t.second != second) {
        log::Warn(
            "clock: {}-{}-{} {}:{}:{} is out of range; using {}-{:02}-{:02} {:02}:{:02}:{:02}",
            year, month, day, hour, minute, second, t.year, t.month, t.day, t.hour, t.minute,
            t.second);
    }
}

void Clock::SetFixedTime(const LocalTime& t) {
    SetFixedTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void Clock::AdvanceFixedTime(long long seconds) {
    // From here on Now() returns the stored value, which no longer moves by itself.
    if (!fixed_) fixed_ = RealLocalSeconds();
    *fixed_ += seconds;
}

Random::Random() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

void Random::Seed(uint32_t seed) {
    seed_ = seed;
    gen_.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not move on.
    if (maxExclusive <= min) return min;
    // Rejection keeps every value equally likely, independent of the library's distributions.
    const uint32_t span = static_cast<uint32_t>(static_cast<long long>(maxExclusive) - min);
    // This is 2^32 modulo span. For span 10 it is 6: draws 0 to 5 are repeated, and the 4294967290
    // left divide evenly by 10.
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    uint32_t r;
    do {
        r = static_cast<uint32_t>(gen_());
    } while (r < threshold);
    return static_cast<int>(static_cast<long long>(min) + r % span);
}

float Random::Range(float min, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(maxInclusive > min)) return min;
    return std::clamp(min + (maxInclusive - min) * Value(), min, maxInclusive);
}

float Random::Value() {
    // The divisor is the largest possible draw, so 1 itself can come up.
    return static_cast<float>(static_cast<double>(static_cast<uint32_t>(gen_())) / 4294967295.0);
}

void Services::SetBrightness(int value) {
    if (value < 0 || value > 255) log::Warn("brightness {} is outside 0..255; clamped", value);
    brightness_ = std::clamp(value, 0, 255);
}

void Services::SetAcceleration(Vec3 a) {
    if (!IsFinite(a)) {
        log::Warn("acceleration ({}, {}, {}) ignored: not a finite vector", a.x, a.y, a.z);
        return;
    }
    acceleration_ = a;
}

}  // namespace engine
