#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services.h"

namespace shell {

// A calendar day as the sign-in and the riddle quiz store it: year, month and day in decimal
// without leading zeros, joined by commas ("2024,3,7").
struct DayStamp {
    int year = 0;
    int month = 0;
    int day = 0;

    std::string ToString() const;
    // Nothing unless the text is three comma-separated whole numbers.
    static std::optional<DayStamp> Parse(std::string_view text);
    static DayStamp Of(const engine::LocalTime& time) { return {time.year, time.month, time.day}; }
};

// Today's stamp on the engine's local clock.
std::string TodayStamp();

}  // namespace shell
