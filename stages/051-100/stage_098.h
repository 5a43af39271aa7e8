#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 98, on the runner: the start button sets it running to the right, the jump button
// throws it up. The first collision after the start or a reset is its settling on the ground;
// the next one is judged: on "2" (the far bank) it passes, on anything else it is a wrong try
// that puts the runner back. Every collision stops the runner and allows the next jump.
class Stage98 : public Stage<Stage98> {
public:
    static constexpr float kSpeed = 1.2f;     // units per second of scaled time
    static constexpr float kJumpForce = 300;  // world up, over one fixed step
    static constexpr const char* kGoal = "2";

    engine::Ref<engine::Object> iamge1;  // the tick
    engine::Ref<engine::Object> iamge2;  // the cross
    engine::Ref<engine::Object> iamge3;  // the start button
    engine::Vec3 vect;                   // the runner's start
    bool Lock = false;                   // running
    bool Lock1 = false;                  // a jump is under way
    bool Lock2 = true;                   // a landing is still judged
    int num = 0;                         // collisions since the start or the last reset

    static constexpr Verdicts<Stage98> kVerdicts{.tick = &Stage98::iamge1,
                                                 .cross = &Stage98::iamge2};

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void OnClick();  // the start button
    void Enter();    // the jump button

    void ResetAfterWrong();

private:
    engine::Rigidbody2D* Body();
};

}  // namespace stages
