/*
 * Starts the game and can take its process-wide state down again. Boot seeds the random numbers,
 * settles the host, registers sprites, component classes and scenes, hooks key changes to the
 * head-up display and then requests the launch scene. Registration precedes that request because
 * scenes are found by name. ResetProcess drops the engine first and then clears the static state
 * that lives outside it.
 */
#include "shell/boot/game.h"

#include <memory>

#include "core/audio_manager.h"
#include "core/desktop_host.h"
#include "core/process_state.h"
#include "core/sdk.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/object.h"
#include "engine/services.h"
#include "shell/base/process_reset.h"
#include "shell/base/scene_catalog.h"
#include "shell/base/scene_names.h"
#include "shell/base/shell_sprites.h"
#include "shell/boot/jump_to_start.h"
#include "shell/boot/launch_scene.h"
#include "shell/boot/stage_scene_check.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_screens.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/guess_main.h"
#include "shell/play/play_scene.h"
#include "shell/play/time_da.h"
#include "shell/play/ui_play.h"

namespace game {

namespace {

// Ties class name strings to types. A string here must match the name by which a scene asks for
// the component, so renaming a class needs care on both sides.
void RegisterComponents() {
    using engine::ComponentFactory;
    ComponentFactory::Register<core::SDK>("SDK");
    ComponentFactory::Register<core::AudioManager>("AudioManager");
    ComponentFactory::Register<shell::JumpToStart>("JumpToStart");
    ComponentFactory::Register<shell::CanvasUI>("CanvasUI");
    ComponentFactory::Register<shell::UIPlay>("UIPlay");
    ComponentFactory::Register<shell::GamePanel>("GamePanel");
    ComponentFactory::Register<shell::TimeDa>("TimeDa");
    ComponentFactory::Register<shell::SuspendPanel>("SuspendPanel");
    ComponentFactory::Register<shell::PassPanel>("PassPanel");
    ComponentFactory::Register<shell::HintPanel>("HintPanel");
    ComponentFactory::Register<shell::ResultPanel>("ResultPanel");
}

void RegisterScenes(engine::SceneManager& scenes) {
    // The catalog goes first so that the check after it can find the stage scenes. The three shell
    // scenes are not stages, so they may follow the check.
    shell::RegisterCatalogScenes(scenes);
    shell::ReportStagesWithoutScene(scenes);
    scenes.Register(shell::kLaunchScene, shell::BuildLaunchScene);
    scenes.Register(shell::kMenuScene, shell::BuildMenuScene);
    scenes.Register(shell::kPlayScene, shell::BuildPlayScene);
}

}  // namespace

void Boot(const BootOptions& options) {
    engine::Engine& eng = engine::Engine::Get();
    // This tests whether a seed is present, not its value, so a seed of 0 counts too.
    if (options.seed) eng.services().random().Seed(*options.seed);
    if (options.desktopHost) {
        eng.host().Attach(std::make_unique<core::DesktopHost>());
    } else {
        eng.host().Detach();
    }
    shell::RegisterShellSprites();
    RegisterComponents();
    RegisterScenes(eng.scenes());
    // The lambda captures nothing and calls a static method, so it holds no pointer to a screen
    // that a scene change could destroy.
    core::SDK::onKeysChanged = [] { shell::UIPlay::RefreshKeyCount(); };
    eng.scenes().LoadScene(shell::kLaunchScene);
}

void ResetProcess() {
    engine::Engine::Reset();
    core::ResetProcessState();
    shell::CanvasUI::ResetStatics();
    shell::UIPlay::ResetStatics();
    shell::ChallengeMain::Reset();
    shell::GuessMain::Reset();
    // Hooks run last and so find the engine and the statics above already reset.
    RunProcessResetHooks();
}

}  // namespace game
