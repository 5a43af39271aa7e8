#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 92, on the swarm of flies over the cake: a tap chases one fly away and starts a
// six-second countdown, whose end brings every fly back as a wrong try; a shake of the phone
// chases the whole swarm off at once and passes.
class Stage92 : public Stage<Stage92> {
public:
    static constexpr int kSeconds = 6;

    engine::Ref<engine::Text> text;  // the countdown
    int time = kSeconds;             // seconds left
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Object> no;   // the cross
    std::vector<engine::Ref<engine::Image>> flies;  // taken when the stage first runs
    bool isfly = true;    // the pass is still to come
    int num = 0;          // 1 once a shake was seen
    ShakeCheck shake{1.2f};  // old_y, new_y and d_y
    float max_y = 0, min_y = 0;  // never written
    bool Lock1 = false;   // a fly was chased off: the countdown runs
    bool Lock2 = true;    // flies can be chased and the countdown may run
    bool Lock3 = true;    // the next tick may be scheduled

    static constexpr Verdicts<Stage92> kVerdicts{
        .tick = &Stage92::yes, .cross = &Stage92::no, .passDelay = 0.5f};

    Stage92();
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void OnEnteri(engine::Image* fly);  // a tap on a fly

    void ResetAfterWrong();

private:
    void Time();  // one second of the countdown
    void ShowTime();
};

}  // namespace stages
