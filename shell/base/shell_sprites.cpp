/*
 * Registers a colour, a one-character label, a size in pixels and a shape under three resource
 * paths; screens must ask for exactly these paths, as the launch screen does with "Shell/logo".
 */
#include "shell/base/shell_sprites.h"

#include "engine/engine.h"
#include "engine/resources.h"

namespace shell {

void RegisterShellSprites() {
    engine::Resources& r = engine::Engine::Get().resources();
    r.RegisterSprite("Shell/logo", {0.95f, 0.55f, 0.30f}, "谜", 300, 300, "circle");
    r.RegisterSprite("Shell/key", {0.98f, 0.80f, 0.25f}, "钥", 60, 60, "circle");
    r.RegisterSprite("Shell/lock", {0.55f, 0.55f, 0.60f}, "锁", 90, 90, "rounded");
}

}  // namespace shell
