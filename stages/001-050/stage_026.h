#pragma once

#include "stages/common/stage.h"

namespace stages {

// Which of stage 26's nine buttons have counted, kept for the whole process.
struct Stage26Moudel {
    static constexpr int kButtons = 9;
    static inline std::array<bool, kButtons> pos{true, true, true, true, true,
                                                 true, true, true, true};  // may still count
    static inline int num = 0;  // buttons counted
    // Every button may count again.
    static void Reset();
};

// Stage 26: nine buttons each reveal a hidden picture at their first tap; once all nine have
// been tapped the stage passes. No wrong outcome.
class Stage26 : public Stage<Stage26> {
public:
    bool game = true;  // the pass is still to come
    engine::Ref<engine::Object> yes;  // the tick

    static constexpr Verdicts<Stage26> kVerdicts{.tick = &Stage26::yes, .wrong = nullptr};

    void Start() override;
    void Update() override;
    void AfterPass() { Stage26Moudel::Reset(); }
};

// On each of the nine buttons "0" to "8": its first tap counts it and shows its picture (the
// button's first child).
class Stage26comment : public engine::Component {
public:
    engine::Ref<engine::Button> btn;  // its own button, taken when it first runs

    void Start() override;
    void BtnOnClick();
};

}  // namespace stages
