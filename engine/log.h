#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// The debug log: three levels, written to stderr and capturable by tests.
namespace engine::log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Lowest level written to stderr (capture sees every level).
void SetConsoleLevel(Level level);
void SetConsoleEnabled(bool enabled);

// Collects every line written while it lives. Nested captures each see all lines.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    int Count(Level level) const;
    void Clear() { entries_.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<Entry> entries_;
};

}  // namespace engine::log
