#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 81: a treasure chest with two locks that open only when both are held down at the same
// time (two fingers). No wrong outcome.
class Stage81 : public Stage<Stage81> {
public:
    engine::Ref<engine::Image> image1;  // the open chest, shown at the pass
    engine::Ref<engine::Image> image;   // the tick
    TwoPressHold hold;  // `num` and `num1`: whether the first and the second lock are held
    bool Lock = true;   // the pass is still to come

    static constexpr Verdicts<Stage81, engine::Image> kVerdicts{.tick = &Stage81::image,
                                                                .wrong = nullptr};

    void Update() override;

    void Click();  // press and release on the first lock
    void ClickEnd();
    void Click1();  // press and release on the second lock
    void ClickEnd1();
};

}  // namespace stages
