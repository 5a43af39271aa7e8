#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 116, on the egg: dropped onto anything it touches it cracks, leaving the chick and
// the broken shell; tapping either passes. Dropped on nothing it jumps back. No wrong outcome.
class Stage116 : public Stage<Stage116> {
public:
    engine::Ref<engine::Image> yes;      // the tick
    engine::Ref<engine::Object> image1;  // uncovered: the chick
    engine::Ref<engine::Object> image2;  // uncovered: the broken shell
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;  // vect1, vect2 (the previous and this frame's point), num1, num2
    ReturnOnRelease vect3;  // the start position
    bool Lock = false;      // held
    NamedDropTarget col;    // the contact begun last; none once any contact ends

    static constexpr Verdicts<Stage116, engine::Image> kVerdicts{.tick = &Stage116::yes,
                                                                 .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // press on the egg
    void MoveEnd();  // its release
    void OnClick() { PassVerdict(); }  // a tap on what the egg uncovered
};

}  // namespace stages
