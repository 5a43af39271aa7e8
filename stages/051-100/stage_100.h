#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 100, on the man (a dynamic body with a solid collider): held buttons walk him, a third
// button makes him jump, and the draggable button `Stage100Button` is the bridge over the
// cliff. After he has touched the goal trigger any landing passes; a fall onto the cliff
// "xuanya" is a wrong try that puts him and the bridge back.
class Stage100 : public Stage<Stage100> {
public:
    static constexpr float kWalkSpeed = 1;    // units per second
    static constexpr float kJumpForce = 200;  // straight up, for one fixed step

    engine::Vec3 vector;   // the man's start
    engine::Vec3 vector1;  // the bridge button's start
    engine::Ref<engine::Button> button;  // the bridge
    engine::Ref<engine::Object> iamge1;  // the tick
    engine::Ref<engine::Object> iamge2;  // the cross
    bool Lock = true;    // a jump is allowed
    bool Lock1 = true;   // walking is allowed
    bool Lock2 = false;  // the goal has been reached; nothing clears it

    static constexpr Verdicts<Stage100> kVerdicts{
        .tick = &Stage100::iamge1, .cross = &Stage100::iamge2, .passDelay = 0.5f};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Bound to the held buttons: one frame's walk each call.
    void HumenrightMove();
    void HumenliftMove();
    // Bound to the jump button.
    void UpMove();
    // Judges nothing.
    void PanDing() {}

    void ResetAfterWrong();

private:
    void Walk(float direction);
};

// On the bridge button: held, it follows the pointer; held or not, it stays within its bounds.
class Stage100Button : public engine::Component {
public:
    // Local bounds, canvas pixels; there is none above.
    static constexpr float kMinX = -260, kMaxX = 390, kMinY = -288.5f;

    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer's screen position this frame
    engine::Vec3 vect2;  // its world point
    bool Lock = false;   // held

    void Update() override;

    // Bound to the press and the release on the button.
    void OnMove() { Lock = true; }
    void MoveEnd() { Lock = false; }
};

}  // namespace stages
