/*
 * Turns the command-line arguments into an AppOptions value and supplies the usage text and the
 * default data folder. ParseOptions walks the arguments once, left to right; an option with a
 * value consumes the argument after it, and numbers go through strict helpers. The first argument
 * that does not fit ends the parsing, and the result then holds an error text beside options
 * filled in only up to that point, so a caller must look at the error before using the options.
 */
#include "app/app_options.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// The whole text must be the number: "12abc" converts to 12 but stops at the 'a', so it is
// refused, though out may already hold 12. std::from_chars skips no white space and takes no
// leading plus; empty text or a value too large for T fails.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x, so "540x960x2" fails because "960x2" is not wholly a number. Both limits
// are inclusive. On failure w and h may already be overwritten.
bool ParseWindow(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 90 &&
           h >= 160 && w <= 16384 && h <= 16384;
}

}  // namespace

std::string UsageText() {
    return "Usage: quimbotovrel [options]\n"
           "  --data-dir DIR      where the preference file prefs.json lives\n"
           "                      (default $XDG_DATA_HOME/quimbotovrel or\n"
           "                      ~/.local/share/quimbotovrel; created when missing)\n"
           "  --no-host           run as a phone without a host activity\n"
           "  --seed N            seed of the game's random numbers\n"
           "  --window WxH        window size (default 540x960)\n"
           "  --headless          no window and no sound; frames of 1/60 s as fast as possible\n"
           "                      (120 frames unless --frames or --script says otherwise)\n"
           "  --screenshot FILE   write the screen as PNG after the run (and on F12)\n"
           "  --script FILE       play a script of player commands, then quit (the commands\n"
           "                      are listed in app/script_runner.h); its points and its\n"
           "                      dumps are in screenshot pixels: origin at the top left,\n"
           "                      y down, 720 x 1280 whatever the window\n"
           "  --frames N          stop after N frames\n"
           "  --font FILE         font for the game's text (default: WenQuanYi Micro Hei)\n"
           "  --help              this list\n"
           "Keys: mouse = finger, Ctrl + drag = pinch, Esc = Back, Home = Home,\n"
           "      arrows = tilt, Space = shake, F12 = screenshot, F1 = key list.\n";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would begin at the
    // root, as "/quimbotovrel".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/quimbotovrel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quimbotovrel";
    // With neither variable, the folder is relative to the working directory.
    return ".quimbotovrel";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--no-host") {
            o.host = false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--font") {
            if (!value(o.font)) return r;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // The unsigned 32-bit type does the range check: "-1" and "4294967296" both fail to
            // parse.
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                r.error = "--seed wants a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            o.seed = seed;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long frames = 0;
            // A signed type parses "-1", so the sign needs its own test. Zero is accepted.
            if (!ParseNumber(v, frames) || frames < 0) {
                r.error = "--frames wants a whole number of frames, not '" + v + "'";
                return r;
            }
            o.frames = frames;
        } else if (a == "--window") {
            if (!value(v)) return r;
            if (!ParseWindow(v, o.windowWidth, o.windowHeight)) {
                r.error = "--window wants WIDTHxHEIGHT (at least 90x160), not '" + v + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace app
