#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 127: a boxing bout. Each of four punches plays three frames. The straight punch (0)
// makes the opponent dodge: two dodges are soft misses that reset after 0.5 s without a mark,
// the third is a wrong try. The hooks (1, 2) only leave a bruise; the uppercut (3) knocks him
// out and passes. A shake makes him dizzy and decides nothing.
class Stage127 : public Stage<Stage127> {
public:
    static constexpr int kFrames = 3;
    static constexpr float kFrameSeconds = 0.1f;
    static constexpr float kSoftMissDelay = 0.5f;
    static constexpr int kSoftMisses = 2;  // dodges before the next one is a wrong try

    engine::Ref<engine::Object> duo;         // the opponent dodging
    engine::Ref<engine::Object> zhengChang;  // the opponent standing
    std::array<engine::Ref<engine::Object>, kFrames> chuquans;  // the punch's frames
    engine::Ref<engine::Object> yun;         // dizzy, after a shake
    engine::Ref<engine::Object> yun1, yun2, yun3;  // what punches 1, 2 and 3 leave
    engine::Ref<engine::Object> game1;       // the tick
    engine::Ref<engine::Object> game2;       // the cross
    int num = 0;                             // the punch in progress
    bool Lock = true;                        // a new punch is accepted
    ShakeCheck shake{1.5f};                  // old_y, new_y, d_y
    int nummm = 0;                           // dodges since the last real wrong try

    static constexpr Verdicts<Stage127> kVerdicts{.tick = &Stage127::game1,
                                                  .cross = &Stage127::game2};

    Stage127();
    void Update() override;

    void OnClick(int n);  // a punch button, with its number

    void ResetAfterWrong();

private:
    engine::Routine IL();
    void Rong1();
};

}  // namespace stages
