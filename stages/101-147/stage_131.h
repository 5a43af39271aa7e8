#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 131: a dark cloud hides the sun. Once two fingers have pressed on the cloud, pinching
// them together shrinks it; under half the size it had when the pinch began, it is gone and
// the sun beneath can be tapped, which passes. Fingers lifted before the cloud is gone, or a
// tap beside it while it is there, are wrong tries.
//
// A pinch starting with both fingers on one pixel (the desktop's mirrored second finger starts
// so) has no distance to compare with: its frames are skipped until the fingers part, so the
// scale never becomes 0/0.
class Stage131 : public Stage<Stage131> {
public:
    static constexpr float kGone = 0.5f;  // of the size the pinch began with

    engine::Ref<engine::Object> image1;  // the tick
    engine::Ref<engine::Object> image2;  // the cross
    engine::Ref<engine::Object> image3;  // the cloud to pinch away
    bool Lock = true;     // the cloud is still there
    bool Lock1 = false;   // a pinch is on
    float dis1 = 0;       // finger distance when the pinch began, screen pixels (0: not taken)
    float dis2 = 0;       // the current distance
    float scale = 1;      // dis2 / dis1
    int num = 0;          // presses counted since the last reset

    static constexpr Verdicts<Stage131> kVerdicts{.tick = &Stage131::image1,
                                                  .cross = &Stage131::image2};

    void Update() override;

    void Endtter();    // a press on the cloud
    void ENddd();      // a finger lifted off the cloud
    void ClickEnd();   // a tap beside the cloud
    void ClickEnd1();  // the sun

    void ResetAfterWrong();

private:
    void Pinch();
};

}  // namespace stages
