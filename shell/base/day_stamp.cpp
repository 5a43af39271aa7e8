/*
 * Writes a day as comma-joined text and reads it back by splitting at the first two commas.
 */
#include "shell/base/day_stamp.h"

#include <charconv>

#include "engine/engine.h"

namespace shell {

namespace {

bool ParseField(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole field must be consumed, so "7a" fails. from_chars accepts a leading minus but no
    // plus sign or leading space.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string DayStamp::ToString() const {
    return std::to_string(year) + "," + std::to_string(month) + "," + std::to_string(day);
}

std::optional<DayStamp> DayStamp::Parse(std::string_view text) {
    size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    // A third comma stays in the day field: "2024,3,7,1" leaves "7,1", which ParseField refuses.
    size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    DayStamp stamp;
    if (!ParseField(text.substr(0, first), stamp.year) ||
        !ParseField(text.substr(first + 1, second - first - 1), stamp.month) ||
        !ParseField(text.substr(second + 1), stamp.day))
        return std::nullopt;
    return stamp;
}

std::string TodayStamp() {
    return DayStamp::Of(engine::Engine::Get().services().clock().Now()).ToString();
}

}  // namespace shell
