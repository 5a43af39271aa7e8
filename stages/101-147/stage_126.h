#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace stages {

class Stage126Crotral;

// Stage 126, on the root "bg": a cannon aimed by two buttons. Every shot misses, falling to
// the side the barrel points to, until the gunpowder has been dragged into the cannon's touch
// hole; after that any aim hits. A shake of the phone knocks the wrench off its nail and decides
// nothing.
class Stage126 : public Stage<Stage126> {
public:
    static constexpr float kAimStep = 0.1f;  // degrees a call
    static constexpr float kHighest = 30;
    static constexpr float kLowest = -50;

    std::vector<engine::Ref<engine::Object>> games1;  // shown before a shot and after a miss
    std::vector<engine::Ref<engine::Object>> games2;  // a miss with an aim of 0 or more
    std::vector<engine::Ref<engine::Object>> games3;  // a miss with a negative aim
    std::vector<engine::Ref<engine::Object>> games4;  // the hit
    int numPan = 0;                          // 1 once the gunpowder is in
    engine::Ref<engine::Object> banshou1;    // the wrench before the shake
    engine::Ref<engine::Object> banshou2;    // after it
    engine::Ref<engine::Object> ga;          // the barrel, which is aimed
    engine::Ref<engine::Object> ga1, ga2, qiu;  // hidden by a shot
    engine::Quat vect;                       // the barrel's start rotation
    float num = 0;                           // the aim in degrees
    engine::Ref<engine::Object> game1;       // the tick
    engine::Ref<engine::Object> game2;       // the cross
    ShakeCheck shake{1.2f};                  // old_y, new_y and d_y

    static constexpr Verdicts<Stage126> kVerdicts{.tick = &Stage126::game1,
                                                  .cross = &Stage126::game2};

    void Start() override;
    void Update() override;

    void Onpress1();  // aim up
    void Onpress2();  // aim down
    void OnClick();   // fire

    void ResetAfterWrong();

    // The draggable gunpowder, which tells the stage where it is when it first runs.
    engine::Ref<Stage126Crotral> piece;

private:
    void Aim(float degrees);
};

// On the gunpowder: dragged by the finger, it is delivered when released over the touch hole;
// released anywhere else it jumps back.
class Stage126Crotral : public engine::Component {
public:
    engine::Ref<engine::Object> yun;  // shown at the delivery: the powder in the cannon
    engine::Ref<Stage126> stage126;   // found on "bg" when the piece first runs
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;            // vect1, vect2, num1 and num2
    engine::Vec3 vect3;               // the start position
    bool Lock = false;                // held
    NamedDropTarget col;              // the collider whose contact began last

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMove();   // press
    void MoveEnd();  // release

    // Undoes a delivery: the piece and its target show again and `yun` goes.
    void TakeBack();

private:
    engine::Ref<engine::Object> delivered_;  // the target the piece was dropped on
};

}  // namespace stages
