/*
 * Builds stage scene names by plain joining, with no zero padding and no check of the number's
 * range.
 */
#include "shell/base/scene_names.h"

namespace shell {

std::string StageScene(int stage, std::string_view path) {
    return std::string(path) + std::to_string(stage);
}

}  // namespace shell
