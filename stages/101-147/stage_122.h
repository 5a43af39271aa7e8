#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 122, on the curtain: it slides sideways with the finger and uncovers the answers; the
// right answer passes, the wrong one is a wrong try that slides the curtain back.
class Stage122 : public Stage<Stage122> {
public:
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag{Axis::X};  // vect1, vect2, num1, num2 (num2 computed, not applied)
    ReturnOnRelease home;            // vect3: the curtain's start position
    bool Lock = false;               // held

    static constexpr Verdicts<Stage122> kVerdicts{.tick = &Stage122::yes, .cross = &Stage122::rong};

    void Start() override { home.Remember(*gameObject()); }
    void Update() override;

    void OnMove();   // press
    void MoveEnd();  // release: the curtain stays where it is
    void OnClick1() { PassVerdict(); }
    void OnClick2() { WrongVerdict(); }

    void ResetAfterWrong() { home.Return(*gameObject()); }
};

}  // namespace stages
