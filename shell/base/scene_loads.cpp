/*
 * Loads scenes through the engine's one scene manager, either beside those already loaded or, for
 * the menu, in their place.
 */
#include "shell/base/scene_loads.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "shell/base/scene_names.h"

namespace shell {

namespace {
engine::SceneManager& Scenes() {
    return engine::Engine::Get().scenes();
}
}  // namespace

void AddScene(const std::string& name) {
    Scenes().LoadScene(name, engine::LoadMode::Additive);
}

void ReloadScene(const std::string& name) {
    // The old copy goes first, since both carry the same name.
    Scenes().UnloadScene(name);
    AddScene(name);
}

void GoToMenu() {
    core::AudioManager::PlayMusic("bgm", true);
    Scenes().LoadScene(kMenuScene);
}

}  // namespace shell
