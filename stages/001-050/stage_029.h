#pragma once

#include "stages/common/stage.h"

namespace stages {

// What stage 29's mover has seen, kept for the whole process.
struct Stage29_Moudel {
    static inline bool stay = false;     // an object named "an" touches the mover
    static inline bool canmove = false;  // the mover drives
    static void Reset() { stay = canmove = false; }
};

// Stage 29, on the mover (the truck, with the trigger): when "dneg" (the crane's hook) leaves
// it while "an" (the box on the hook) still touches it, the mover takes the hook's first child
// into its third child, drives off to the right and the stage passes.
class Stage29 : public Stage<Stage29> {
public:
    static constexpr float kSpeed = 3;  // units per second, along its own right
    static constexpr int kHold = 2;     // the child that receives the taken object

    engine::Ref<engine::Object> obj;   // the tick
    engine::Ref<engine::Object> obj2;  // shown at the pass
    bool game = true;                  // the pass is still to come

    static constexpr Verdicts<Stage29> kVerdicts{
        .tick = &Stage29::obj, .pass = "Succes", .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void AfterPass() { Stage29_Moudel::Reset(); }
};

// On the dragged piece ("dneg"): it follows the finger; released away from its start while
// "an" does not touch the mover it is a wrong try that reloads the stage, otherwise it goes
// back to its start (unless the mover has taken its load).
class Stage29_comment : public Stage<Stage29_comment> {
public:
    engine::Ref<engine::Object> obj;     // the cross
    engine::Ref<engine::Object> obj2;    // shown at the wrong try
    engine::Vec3 mousePositionOnScreen;  // the pointer at the last drag step
    engine::Vec3 mousePositionInWorld;   // the same in the world
    engine::Ref<engine::Camera> camera;
    ReturnOnRelease vars;                    // its start, taken when it first runs
    std::string path = "Scenes/GameStage/";  // the stage scenes' prefix, StageRestart's own

    static constexpr Verdicts<Stage29_comment> kVerdicts{.cross = &Stage29_comment::obj,
                                                         .pass = nullptr,
                                                         .wrong = "Closer",
                                                         .wrongDelay = 1,
                                                         .then = AfterWrong::Restart};

    void Start() override;
    void Move_self();  // drag
    void JianCe();     // release: the wrong try
    void Return();     // release: back to the start
    void ResetAfterWrong() { Stage29_Moudel::Reset(); }
};

}  // namespace stages
