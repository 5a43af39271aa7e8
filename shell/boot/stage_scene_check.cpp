/*
 * Tries each stage number against the registered names and logs one error for all gaps. It only
 * reports and returns the list, so start-up goes on.
 */
#include "shell/boot/stage_scene_check.h"

#include "core/table_checks.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/base/scene_names.h"

namespace shell {

std::vector<int> ReportStagesWithoutScene(const engine::SceneManager& scenes) {
    std::vector<int> missing;
    for (int stage = 1; stage <= kStageCount; ++stage)
        if (!scenes.IsRegistered(StageScene(stage))) missing.push_back(stage);
    // With two or more missing the message reads "stages" and "them"; with one, "stage" and "it".
    if (!missing.empty())
        engine::log::Error("no scene for stage{} {}: the game cannot open {}",
                           missing.size() > 1 ? "s" : "", core::NumberRuns(missing),
                           missing.size() > 1 ? "them" : "it");
    return missing;
}

}  // namespace shell
