#pragma once

namespace core {

// The current mode of play. Never stored: every process starts in Menu. What each mode plays,
// shows and keeps is its row of the shell's play modes (shell/modes/play_modes.h).
enum class PatternNumber : int {
    Menu = 0,
    Puzzle = 1,
    Challenge = 2,
    Riddle = 3,
    Idiom = 4,
    DrawLine = 5,
};

}  // namespace core
