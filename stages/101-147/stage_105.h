#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 105, on the hammer: it moves up and down with the finger. Lifted off the nail and
// brought down on it again, it drives the nail in and passes; swung up into the lamp, it breaks
// the lamp, a wrong try that puts the hammer back on the nail.
class Stage105 : public Stage<Stage105> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Image> image3;  // shown while no wrong try is pending: the lamp
    engine::Ref<engine::Image> image4;  // shown during a wrong try: the broken lamp
    engine::Ref<engine::Image> image5;  // shown at the pass: the nail driven in
    engine::Vec3 vect3;                 // the hammer's start
    engine::Ref<engine::Camera> camera;
    // Vertical only. Pressed: `Lock` (held); its vect1 and vect2 are the pointer's world point
    // of the previous frame and of this one (`vect4`, `vect5`).
    PointerDeltaDrag drag{Axis::Y};
    bool Lock1 = true;  // may move: cleared by a verdict, set again by Rong
    bool Lock2 = false;  // the hammer has left the nail "xia" since the start or the last Rong
    float num = 0;       // this frame's vertical movement

    static constexpr Verdicts<Stage105, engine::Image> kVerdicts{.tick = &Stage105::image1,
                                                                 .cross = &Stage105::image2};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMove();   // press
    void MoveEnd();  // release

    void ResetAfterWrong();
};

}  // namespace stages
