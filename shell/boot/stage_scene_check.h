#pragma once

#include <vector>

namespace engine {
class SceneManager;
}

namespace shell {

// The stage numbers 1..147 that `scenes` has no scene for, ascending; when there are any, one
// error line names them, since neither the stage list nor a challenge draw can open them.
std::vector<int> ReportStagesWithoutScene(const engine::SceneManager& scenes);

}  // namespace shell
