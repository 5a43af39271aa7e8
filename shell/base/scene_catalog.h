#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace shell {

using SceneBuilder = std::function<void(engine::Scene&)>;

// Scenes built in layers above the shell (stages, word modes, the line-drawing game) enter the
// game here, usually from a static initialiser, so that the shell never includes their code.
// game::Boot hands every entry to the engine. A second entry under the same name replaces the
// first.
void RegisterScene(std::string name, SceneBuilder builder);
bool IsSceneInCatalog(std::string_view name);
// Registers every catalogued scene with the engine's scene manager.
void RegisterCatalogScenes(engine::SceneManager& scenes);

}  // namespace shell
