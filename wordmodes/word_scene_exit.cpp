/*
 * Logs the mode and reason as an error before handing control to the shell's exit.
 */
#include "wordmodes/word_scene_exit.h"

#include "engine/log.h"
#include "shell/modes/play_modes.h"

namespace wordmodes {

void LeaveUnplayable(std::string_view mode, std::string_view why) {
    engine::log::Error("{} cannot be played ({}); back to the menu", mode, why);
    shell::LeaveForMenu();
}

}  // namespace wordmodes
