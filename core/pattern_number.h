#pragma once

#include <string_view>

namespace core {

// The current mode of play. Never stored: every process starts in Menu.
enum class PatternNumber : int {
    Menu = 0,
    Puzzle = 1,
    Challenge = 2,
    Riddle = 3,
    Idiom = 4,
    DrawLine = 5,
};

// The music clip of a mode; empty for the line-drawing game, which plays its own.
constexpr std::string_view MusicOf(PatternNumber mode) {
    switch (mode) {
        case PatternNumber::Menu:
            return "bgm";
        case PatternNumber::Puzzle:
            return "tovrel";
        case PatternNumber::Challenge:
            return "quanming";
        case PatternNumber::Riddle:
            return "quimbo";
        case PatternNumber::Idiom:
            return "chengyu";
        case PatternNumber::DrawLine:
            return "";
    }
    return "";
}

}  // namespace core
