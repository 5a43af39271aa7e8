#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 146, on the sofa: dragged to the right (along x only) past local x 1368, it shows the
// cat hiding behind it. Tapping the cupboard is a wrong try (never counted).
class Stage146 : public Stage<Stage146, engine::Component> {
public:
    static constexpr float kPassX = 1368;  // the sofa's local x that passes

    engine::Ref<engine::Image> yes;    // the tick
    engine::Ref<engine::Image> no;     // the cross
    engine::Ref<engine::Object> image;  // shown on the pass: the cat
    bool Lock = false;                  // input is accepted
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect;  // the sofa's world start position
    // Pressed: `Lock1` (a drag is on); its vect1 is the pointer's world point of the last frame.
    PointerDeltaDrag drag{Axis::X};

    static constexpr Verdicts<Stage146, engine::Image> kVerdicts{
        .tick = &Stage146::yes, .cross = &Stage146::no, .count = WrongCount::Never};

    void Start() override;
    void Update() override;

    void MoveStart();  // press on the sofa
    void MoveEnd();    // release
    void Enter();      // tap on the cupboard

    void ResetAfterWrong();
};

}  // namespace stages
