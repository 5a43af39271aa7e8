#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 128: a passer-by stands between the puppy and its owner. Each press of the left
// button walks him a small step left, 0.2 units in all, and then walks the owner 0.2 units
// left to the puppy, which passes. Walked right 0.6 units or more, the next right step knocks
// the owner over: a wrong try that puts him back.
//
// Steps add up in single precision, as the positions are kept: ten steps of 0.02 from x 0
// come to 0.19999997, so the eleventh press is the one that steps aside.
class Stage128 : public Stage<Stage128> {
public:
    static constexpr float kStepLeft = 0.02f;
    static constexpr float kOwnerStep = 0.05f;
    static constexpr float kStepRight = 0.2f;
    static constexpr float kAside = 0.2f;     // walked left this far, either figure is done
    static constexpr float kTooFar = 0.6f;    // right of the start, the next right step fails

    std::array<engine::Ref<engine::Object>, 3> pictures;  // start, wrong try, stepped aside
    engine::Ref<engine::Object> PeoPle;      // the passer-by both buttons move
    engine::Ref<engine::Object> PeoPleGame;  // the owner
    engine::Ref<engine::Object> Dog1;        // hidden on the pass
    engine::Ref<engine::Object> Dog2;        // shown on the pass
    engine::Ref<engine::Object> image1;      // the tick
    engine::Ref<engine::Object> image2;      // the cross
    bool Lock = true;     // the passer-by can still be walked left
    bool Lock1 = false;   // the owner walks
    engine::Vec3 vect1;   // the passer-by's start
    engine::Vec3 vect2;   // the owner's start
    bool numm1 = true;    // the right button still acts

    static constexpr Verdicts<Stage128> kVerdicts{.tick = &Stage128::image1,
                                                  .cross = &Stage128::image2};

    void Start() override;

    void OnEnter1();  // one step of the left button
    void OnEnter2();  // one step of the right button

    void ResetAfterWrong();
};

}  // namespace stages
