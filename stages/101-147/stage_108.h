#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 108: three taps hatch the egg through six pictures (the middle tap plays three of them
// 0.3 s apart); the third tap passes. No wrong outcome, and no tap is guarded: each shows the
// pictures it names whatever is shown.
class Stage108 : public Stage<Stage108> {
public:
    static constexpr int kPictures = 6;
    static constexpr float kStepSeconds = 0.3f;

    std::array<engine::Ref<engine::Object>, kPictures> pictures;
    engine::Ref<engine::Object> yes;  // the tick

    static constexpr Verdicts<Stage108> kVerdicts{.tick = &Stage108::yes, .wrong = nullptr};

    void OnClick();   // the first tap
    void OnClick1();  // the second
    void OnClick2();  // the third

private:
    void Swap(int from, int to);
    engine::Routine IPlay();
};

}  // namespace stages
