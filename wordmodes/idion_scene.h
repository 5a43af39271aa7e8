#pragma once

namespace engine {
class Scene;
}

namespace wordmodes {

// Builds "GameIdion", the idiom board's scene added to the play scene: the driver on "Canvas",
// the four answer slots, the tick and the cross, and the forty tiles under "dfg".
void BuildIdionScene(engine::Scene& scene);

}  // namespace wordmodes
