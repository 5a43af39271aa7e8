/*
 * Turns seconds into a label: exactly 60 stays "60秒", while 125 gives "2分5秒".
 */
#include "shell/base/time_text.h"

namespace shell {

std::string TimeText(int seconds) {
    if (seconds <= 60) return std::to_string(seconds) + "秒";
    return std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

}  // namespace shell
