#pragma once

#include <vector>

#include "shell/base/scene_catalog.h"

// Registers a stage's scene builder under its number, from the stage's own source unit. The
// shape of a stage unit (an illustration, not a real stage's rules), e.g. stage_00N.cpp with
// StageN declared in stage_00N.h:
//
//   void StageN::Start() { home.Remember(*bottle); }            // stages::ReturnOnRelease
//   void StageN::Drag() { stages::FollowPointer(*bottle, camera.get()); }
//   void StageN::Release() {
//       if (target.Holds("cap")) stages::AnnouncePass(*this, yes.get());  // "Succed" in 1 s
//       else home.Return(*bottle);
//   }
//   void StageN::Succed() { stages::PassReport(*this); }
//
//   void BuildStageN(engine::Scene&) {
//       stages::StageFrame frame = stages::BuildStageFrame("StageN/bg");
//       auto* stage = frame.root->AddComponent<StageN>();
//       stage->camera = frame.camera;
//       stage->yes = frame.tick;
//       ...pictures, colliders and handlers with kit:: (shell/base/scene_kit.h)...
//   }
//   QT_REGISTER_STAGE(N, BuildStageN);
//
// The scene is "Scenes/GameStage/N"; game::Boot hands it to the engine.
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
