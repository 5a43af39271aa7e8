/*
 * Sends each line to the live Capture objects and then to a coloured stderr logger. Captures
 * register their address in a shared list on construction and leave it on destruction. Write fills
 * them before it looks at the console switch or level, so silencing the console does not change
 * what they collect.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::log {
namespace {

std::vector<Capture*>& Captures() {
    static std::vector<Capture*> captures;
    return captures;
}

spdlog::logger& Console() {
    // Built once, on first use; spdlog refuses a second logger registered under the same name.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("quimbotovrel");
        l->set_pattern("[%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

bool g_console_enabled = true;

}  // namespace

void Write(Level level, std::string_view text) {
    for (Capture* c : Captures()) c->entries_.push_back({level, std::string(text)});
    if (!g_console_enabled) return;
    switch (level) {
        case Level::Info:
            // The text goes in as an argument, so braces in it are not read as format fields.
            Console().info("{}", text);
            break;
        case Level::Warning:
            Console().warn("{}", text);
            break;
        case Level::Error:
            Console().error("{}", text);
            break;
    }
}

void SetConsoleLevel(Level level) {
    Console().set_level(level == Level::Info      ? spdlog::level::info
                        : level == Level::Warning ? spdlog::level::warn
                                                  : spdlog::level::err);
}

void SetConsoleEnabled(bool enabled) {
    g_console_enabled = enabled;
}

Capture::Capture() {
    Captures().push_back(this);
}
Capture::~Capture() {
    std::erase(Captures(), this);
}

bool Capture::Contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.text.find(fragment) != std::string::npos; });
}

// Counts exactly this level, not the ones above it.
int Capture::Count(Level level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.level == level; }));
}

}  // namespace engine::log
