/*
 * Boots and resets the game along one of two paths chosen at build time: with QT_GAME_BOOT the
 * calls go to the game's own boot code, without it to the bare engine and the placeholder scene.
 */
#include "app/game_boot.h"

#include <memory>

#include "engine/engine.h"
#include "engine/host.h"

#ifdef QT_GAME_BOOT
#include "shell/boot/game.h"
#else
#include "app/placeholder_game.h"
#include "core/desktop_host.h"
#endif

namespace app {

void BootGame(const AppOptions& options) {
#ifdef QT_GAME_BOOT
    game::BootOptions boot;
    boot.desktopHost = options.host;
    boot.seed = options.seed;
    game::Boot(boot);
#else
    engine::HostBridge& host = engine::Engine::Get().host();
    // Both branches set the host.
    if (options.host) {
        host.Attach(std::make_unique<core::DesktopHost>());
    } else {
        host.Detach();
    }
    BootPlaceholderGame();
#endif
}

void ResetGame() {
#ifdef QT_GAME_BOOT
    game::ResetProcess();
#else
    engine::Engine::Reset();
#endif
}

}  // namespace app
