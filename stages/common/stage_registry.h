#pragma once

#include <functional>
#include <string>

#include "shell/base/scene_catalog.h"

#define QT_STAGE_CONCAT_(a, b) a##b
#define QT_STAGE_CONCAT(a, b) QT_STAGE_CONCAT_(a, b)

// Registers stage `number`'s scene "Scenes/GameStage/<number>", built by `builder`, from the
// stage's own source unit; game::Boot hands it to the engine.
#define QT_REGISTER_STAGE(number, builder)                            \
    [[maybe_unused]] static const bool qt_stage_registered_##number = \
        ::stages::RegisterStage(number, builder)

// Registers a further scene of a stage under its own name (a second form of the stage).
#define QT_REGISTER_SCENE(name, builder)                                               \
    [[maybe_unused]] static const bool QT_STAGE_CONCAT(qt_scene_registered_, __LINE__) = \
        ::stages::RegisterExtraScene(name, builder)

// Registers a call that sets a stage's static holders back when the process state is reset
// (a relaunch in the tests), as a new process would find them.
#define QT_REGISTER_PROCESS_RESET(reset)                                                \
    [[maybe_unused]] static const bool QT_STAGE_CONCAT(qt_reset_registered_, __LINE__) = \
        ::stages::RegisterProcessReset(reset)

namespace stages {

// Enters the stage's scene in the game's scene catalog; true when it did (a number outside
// 1..147 is logged and refused).
bool RegisterStage(int number, shell::SceneBuilder builder);
bool RegisterExtraScene(std::string name, shell::SceneBuilder builder);
bool RegisterProcessReset(std::function<void()> reset);
// Whether stage `number` has a registered scene.
bool IsStageBuilt(int number);

}  // namespace stages
