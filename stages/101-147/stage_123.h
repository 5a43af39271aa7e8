#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 123: what hides in the box shows only while the phone is held upside down; the right
// answer passes, the wrong one is a wrong try. Either answer freezes the hidden picture as it
// is until the wrong try is over.
class Stage123 : public Stage<Stage123> {
public:
    static constexpr float kUpsideDown = 0.7f;

    engine::Ref<engine::Object> obj;    // the hidden object
    engine::Ref<engine::Object> game1;  // the tick
    engine::Ref<engine::Object> game2;  // the cross
    float old_y = 0;                    // not used
    float new_y = 0;                    // the accelerometer's y of this frame
    float max_y = 0, min_y = 0;         // not used
    float d_y = 0;                      // not used
    bool Lock = true;                   // the hidden object follows the tilt

    static constexpr Verdicts<Stage123> kVerdicts{.tick = &Stage123::game1,
                                                  .cross = &Stage123::game2};

    void Update() override;

    void OnClick1();  // the right answer
    void OnClick();   // the wrong one

    void ResetAfterWrong();
};

}  // namespace stages
