#pragma once

namespace engine {
class Scene;
}

namespace shell {

// Builds the first scene "Launch": the title picture shown while the game starts, and the
// objects carrying SDK, AudioManager (both kept for the whole process) and JumpToStart.
void BuildLaunchScene(engine::Scene& scene);

}  // namespace shell
