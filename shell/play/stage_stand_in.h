#pragma once

#include "engine/component.h"

namespace engine {
class SceneManager;
}

namespace shell {

// The screen of a stage that is not built yet: it says so and offers a skip button that passes
// the stage, so that a puzzle run or a challenge draw naming it can go on. It goes away once
// every stage has its own scene.
class StageStandIn : public engine::Component {
public:
    int stage = 0;

    // The skip button: the stage's pass step (the play dialogs hide, the pass dialog opens).
    void Skip();
};

// Registers the stand-in as the scene of every stage number that the scene catalog has no
// scene for. The catalog itself is left alone, so stages::IsStageBuilt still tells them apart.
void RegisterStageStandIns(engine::SceneManager& scenes);

}  // namespace shell
