#pragma once

#include "stages/common/stage.h"

namespace stages {

// The number of stage 27's next button, kept for the whole process (stage 28's pass sets it
// back too).
struct Stage27Moudel {
    static inline int OnClick = 0;  // the next number expected; 8 when all are done
    static void Reset() { OnClick = 0; }
};

// Stage 27: the buttons "0" to "7" tapped in ascending order; the second right tap also takes
// the cover away, the eighth passes.
class Stage27 : public Stage<Stage27> {
public:
    static constexpr int kButtons = 8;
    static constexpr int kUncover = 2;  // right taps that take the cover away

    engine::Ref<engine::Object> obj;   // the tick
    engine::Ref<engine::Object> obj2;  // the cover
    bool game = true;                  // the pass is still to come

    static constexpr Verdicts<Stage27> kVerdicts{
        .tick = &Stage27::obj, .pass = "Succes", .wrong = nullptr};

    void Start() override;
    void Update() override;
    void AfterPass() { Stage27Moudel::Reset(); }
};

// On each numbered button: a right tap hides it; a tap out of order is a wrong try that
// reloads the stage.
class Stage27Comment : public Stage<Stage27Comment> {
public:
    engine::Ref<engine::Object> obj;      // the cross
    engine::Ref<engine::Button> btn;      // its own button, taken when it first runs
    std::string path = "Scenes/GameStage/";  // the stage scenes' prefix, StageRestart's own

    static constexpr Verdicts<Stage27Comment> kVerdicts{.cross = &Stage27Comment::obj,
                                                        .pass = nullptr,
                                                        .wrong = "Closer",
                                                        .wrongDelay = 1,
                                                        .then = AfterWrong::Restart};

    void Start() override;
    void BtnOnClick();
    void ResetAfterWrong() { Stage27Moudel::Reset(); }
};

}  // namespace stages
