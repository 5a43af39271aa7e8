#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 10, on the person (a dynamic body with a solid collider): held buttons walk it left
// and right, and a plank is dragged sideways. Bumping into the diamond "zuan" passes; falling
// onto the pit floor "di" is a wrong try that reloads the stage.
class Stage10 : public Stage<Stage10> {
public:
    static constexpr float kWalkSpeed = 1;  // units per second

    engine::Ref<engine::Object> obj;   // the plank, dragged along x
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    engine::Ref<engine::Camera> camera;
    std::string path = "Scenes/GameStage/";
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage10> kVerdicts{.tick = &Stage10::yes,
                                                 .cross = &Stage10::rong,
                                                 .wrong = "Loser",
                                                 .then = AfterWrong::Restart};

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Bound to the held buttons: one frame's walk each call.
    void HumenrightMove();
    void HumenliftMove();
    // Bound to the plank's drag.
    void ObjMove();

private:
    void Walk(float direction);
};

}  // namespace stages
