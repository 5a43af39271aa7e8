#pragma once

#include <vector>

#include "shell/scene_catalog.h"

// Registers a stage's scene builder under its number, from the stage's own source unit:
//   void BuildStage4(engine::Scene&);
//   QT_REGISTER_STAGE(4, BuildStage4);
// The scene is "Scenes/GameStage/4"; game::Boot hands it to the engine.
#define QT_REGISTER_STAGE(number, builder)                            \
    [[maybe_unused]] static const bool qt_stage_registered_##number = \
        ::stages::RegisterStage(number, builder)

namespace stages {

// Enters the stage's scene in the game's scene catalog; true when it did (a number outside
// 1..147 is logged and refused).
bool RegisterStage(int number, shell::SceneBuilder builder);
// Whether stage `number` has a registered scene.
bool IsStageBuilt(int number);
// The registered stage numbers, ascending.
std::vector<int> BuiltStages();

}  // namespace stages
