#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct AppOptions {
    std::string dataDir;  // where prefs.json lives; "" for the default
    bool host = true;     // false: run as a phone without a host
    std::optional<uint32_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool headless = false;
    std::string screenshot;  // PNG written after the run and on F12
    std::string script;
    std::optional<long> frames;  // stop after this many frames
    std::string font;            // a font file instead of the search
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

// $XDG_DATA_HOME/quimbotovrel, or ~/.local/share/quimbotovrel.
std::string DefaultDataDir();

// Frames a headless run without --frames or --script lasts.
inline constexpr long kDefaultHeadlessFrames = 120;

}  // namespace app
