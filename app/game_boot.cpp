#include "app/game_boot.h"

#include "app/placeholder_game.h"
#include "engine/engine.h"
#include "engine/host.h"

namespace app {

void BootGame(const AppOptions& options) {
    BootPlaceholderGame();
    if (!options.host) engine::Engine::Get().host().Detach();
}

}  // namespace app
