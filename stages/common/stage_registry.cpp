/*
 * Passes on what the registration macros hand over while static variables are initialised: scenes
 * go to the shell's catalog and reset calls to the process reset hooks, with no state kept here.
 */
#include "stages/common/stage_registry.h"

#include "engine/log.h"
#include "shell/base/process_reset.h"
#include "shell/base/scene_names.h"

namespace stages {

bool RegisterStage(int number, shell::SceneBuilder builder) {
    if (number < 1 || number > shell::kStageCount || !builder) {
        engine::log::Error("stage {}: not a stage number (1..{}) or no builder; not registered",
                           number, shell::kStageCount);
        return false;
    }
    shell::RegisterScene(shell::StageScene(number), std::move(builder));
    return true;
}

bool RegisterExtraScene(std::string name, shell::SceneBuilder builder) {
    shell::RegisterScene(std::move(name), std::move(builder));
    // The constant true only gives the macro's static bool a value; it reports no check of the
    // name or builder.
    return true;
}

bool RegisterProcessReset(std::function<void()> reset) {
    game::AddProcessResetHook(std::move(reset));
    return true;
}

bool IsStageBuilt(int number) {
    return shell::IsSceneInCatalog(shell::StageScene(number));
}

}  // namespace stages
