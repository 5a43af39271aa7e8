#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 6: a rocket hidden in fog. Shaking the phone clears the fog and brings out the launch
// button; the tap launches the rocket and passes. There is no wrong outcome.
class Stage6 : public Stage<Stage6> {
public:
    static constexpr float kFlySpeed = 5;  // units per second, along the flyer's own up

    engine::Ref<engine::Image> image;    // the fog, made fully transparent by the shake
    engine::Ref<engine::Object> tra1;    // the flame, shown by the tap
    engine::Ref<engine::Object> tra2;    // the rocket: shown by the shake, flies after the tap
    engine::Ref<engine::Object> iamge1;  // "ready" sign, shown by the shake, hidden by the tap
    engine::Ref<engine::Object> iamge2;  // "lift-off" sign, shown by the tap
    engine::Ref<engine::Button> btn;     // the launch button, revealed by the shake
    engine::Ref<engine::Object> yes;     // the tick

    bool isfly = false;  // the rocket flies
    int num = 0;         // 1 once shaken
    ShakeCheck shake{1.2f};
    float max_y = 0, min_y = 0;  // never used

    static constexpr Verdicts<Stage6> kVerdicts{.tick = &Stage6::yes, .wrong = nullptr};

    void Start() override;
    void Update() override;

    void BtnOnClick();

private:
    void Reveal();

    bool revealed_ = false;
};

}  // namespace stages
