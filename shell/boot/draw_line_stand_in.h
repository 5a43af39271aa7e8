#pragma once

namespace engine {
class Scene;
}

namespace shell {

// Until the line-drawing game exists, "DrawLineGame" is an empty screen saying so, with a
// button (and the Back key) that restarts "bgm" and returns to "GameStart". The line-drawing
// game registers its own scene under the same name in the scene catalog, and then this one is
// never used.
void BuildDrawLineStandIn(engine::Scene& scene);
// Registers the stand-in unless a scene of that name is registered already (game::Boot, after
// the catalog).
void EnsureDrawLineScene();

}  // namespace shell
