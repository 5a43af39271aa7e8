/*
 * Collects scene builders by name and passes them to the scene manager in name order.
 */
#include "shell/base/scene_catalog.h"

#include <map>

#include "engine/scene.h"

namespace shell {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Catalog() {
    // Built on first use, so static initialisers may register in whatever order they run.
    // std::less<> allows lookup by string_view.
    static std::map<std::string, SceneBuilder, std::less<>> catalog;
    return catalog;
}
}  // namespace

void RegisterScene(std::string name, SceneBuilder builder) {
    Catalog()[std::move(name)] = std::move(builder);
}

bool IsSceneInCatalog(std::string_view name) {
    return Catalog().find(name) != Catalog().end();
}

void RegisterCatalogScenes(engine::SceneManager& scenes) {
    for (const auto& [name, builder] : Catalog()) scenes.Register(name, builder);
}

}  // namespace shell
