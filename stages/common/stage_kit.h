#pragma once

#include <string>

#include "engine/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// What every stage scene starts with, on top of the shell's scene kit (shell/base/scene_kit.h).
// The play screen's top bar covers the screen above world y kHudBottom; keep a stage's
// pieces below it.
namespace stages {

inline constexpr float kHudBottom = 4.9f;

struct StageFrame {
    engine::Camera* camera = nullptr;  // the stage camera (the stages' `camera` field)
    engine::Object* root = nullptr;    // "bg": carries the stage's main component
    engine::Object* tick = nullptr;    // hidden verdict marks
    engine::Object* cross = nullptr;
};

// The stage camera, the root object "bg" showing `background` (none when empty) and the tick
// and the cross, hidden, under the root at `markPosition`.
StageFrame BuildStageFrame(const std::string& background = "",
                           engine::Vec3 markPosition = {0, 1.5f, 0});

// A verdict mark on its own: hidden, drawn over the stage's pictures.
engine::Object* AddTick(engine::Object* parent, engine::Vec3 position,
                        const std::string& name = "yes");
engine::Object* AddCross(engine::Object* parent, engine::Vec3 position,
                         const std::string& name = "rong");

}  // namespace stages
