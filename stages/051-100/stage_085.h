#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 85, on the matchbox: while a finger is down the match follows it; six strikes of the
// match on the box within one press light it and pass. Two buttons of the box swap it for other
// tools. No wrong outcome.
class Stage85 : public Stage<Stage85> {
public:
    static constexpr int kStrikes = 6;

    int num = 0;                        // strikes during the current press
    engine::Ref<engine::Object> ge;     // the tick
    engine::Ref<engine::Image> image1;  // the match, which follows the finger
    engine::Ref<engine::Object> game1;  // shown by the first button
    engine::Ref<engine::Object> game2;  // shown by the second button
    engine::Vec3 vect;                  // where the match lies while no finger is down
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;  // the pointer at the last physics step
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage85> kVerdicts{.tick = &Stage85::ge, .wrong = nullptr};

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnClick1();  // the box gives way to game1
    void OnClick2();  // the box gives way to game2

private:
    void GiveWayTo(engine::Object* shown);
};

// On a tool the box gives way to: while a finger is down it turns towards the finger; when the
// finger lifts it turns back, hides and shows `Game` (the box) again.
class Stage85Main : public engine::Component {
public:
    engine::Vec3 ro;  // its local Euler angles when it first runs
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> Game;  // shown when the finger lifts

    void Start() override;
    void Update() override;
};

}  // namespace stages
