#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 87: the answer choices show only after the player has found the extra button on the
// play screen, outside the stage, and pressed it. The right choice passes; the wrong one hides
// the choices again, and the button comes back.

// Whether the extra button has been pressed, kept for the whole process.
struct Stage87 {
    static inline int num = 0;  // 1 once pressed
    static void Reset() { num = 0; }
};

// In the stage scene: shows the choices once the button has been pressed, and judges them.
class Stage87Enter : public Stage<Stage87Enter> {
public:
    engine::Ref<engine::Object> game1;  // the tick
    engine::Ref<engine::Object> game2;  // the cross
    engine::Ref<engine::Object> game3;  // the answer choices
    bool Lock = true;                   // waiting for the extra button
    bool Lock1 = true;                  // the choices take a verdict

    static constexpr Verdicts<Stage87Enter> kVerdicts{.tick = &Stage87Enter::game1,
                                                      .cross = &Stage87Enter::game2};

    void Start() override;
    void Update() override;

    void EN1();  // the right choice
    void EN2();  // the wrong one

    void ResetAfterWrong();
};

// On the play screen, around every stage: shows the extra button `butt` while the stored
// current stage is 87 and the button has not been pressed. It takes `butt` from its child of
// that name when the scene sets none.
class Stage87Main : public PlayScreenButton<87, &Stage87::num> {
public:
    static constexpr const char* kClassName = "Stage87Main";
};

}  // namespace stages
