#include "app/game_boot.h"

#include <memory>

#include "app/placeholder_game.h"
#include "core/desktop_host.h"
#include "engine/engine.h"
#include "engine/host.h"

namespace app {

void BootGame(const AppOptions& options) {
    engine::HostBridge& host = engine::Engine::Get().host();
    if (options.host) {
        host.Attach(std::make_unique<core::DesktopHost>());
    } else {
        host.Detach();
    }
    BootPlaceholderGame();
}

}  // namespace app
