// Enters the word scenes in the game's scene catalog and wires the word modes into the shell,
// from static initialisation (the harness and the app link this library whole).
#include "core/table_manager.h"
#include "engine/object.h"
#include "shell/base/process_reset.h"
#include "shell/base/scene_catalog.h"
#include "shell/base/scene_names.h"
#include "shell/modes/guess_main.h"
#include "wordmodes/game_guess_click.h"
#include "wordmodes/guess_row.h"
#include "wordmodes/guess_scene.h"
#include "wordmodes/idion_scene.h"
#include "wordmodes/idion_tool.h"

namespace wordmodes {

namespace {

engine::Routine LoadRiddleTable() {
    return core::TableManager::Instance().LoadGuessDataAsync<GuessRow>(nullptr);
}

bool RegisterWordScenes() {
    shell::RegisterScene(shell::kGuessScene, BuildGuessScene);
    shell::RegisterScene(shell::kIdionScene, BuildIdionScene);
    shell::GuessMain::loadRiddleTable = &LoadRiddleTable;
    game::AddProcessResetHook([] { IdionTool::strAnswer.fill(""); });
    engine::ComponentFactory::Register<GameGuessClick>("GameGuessClick");
    return true;
}

[[maybe_unused]] const bool registered = RegisterWordScenes();

}  // namespace

}  // namespace wordmodes
