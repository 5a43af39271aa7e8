#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 135: the key lies under a big stone. Knocked twice, the stone can be pinched with two
// fingers; under half its size it is gone and the key can be taken. Pushing the stone, or
// letting go of the pinch too early, is a wrong try that brings the stone back.
class Stage135 : public Stage<Stage135> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Image> image3;  // the stone
    bool Lock = true;    // the stone is there
    bool Lock1 = false;  // a pinch is in progress
    float dis1 = 0;      // finger distance when the pinch began (screen pixels; 0: not yet taken)
    float dis2 = 0;      // the current finger distance
    int num = 0;         // presses counted by Click
    float scale = 1;     // dis2 / dis1

    static constexpr Verdicts<Stage135, engine::Image> kVerdicts{.tick = &Stage135::image1,
                                                                 .cross = &Stage135::image2};

    void Update() override;

    void Click();      // a knock on the stone
    // A press on the stone: a knock when no other finger is down, so a pinch knocks nothing.
    void Knock(const engine::PointerEvent& press);
    void ClickEnd();   // the wrong button
    void ClickEnd1();  // the key

    void ResetAfterWrong();

private:
    void Pinch(const engine::Input& input);
};

}  // namespace stages
