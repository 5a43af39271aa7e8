#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 114, on the gold medal: dropped onto the champion's step "1" it is handed over and
// the stage passes; dropped anywhere else it jumps back. No wrong outcome.
class Stage114 : public Stage<Stage114> {
public:
    static constexpr const char* kTarget = "1";

    engine::Ref<engine::Image> yes;  // the tick
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;  // vect1, vect2 (the previous and this frame's point), num1, num2
    ReturnOnRelease vect3;  // the start position
    bool Lock = false;      // held
    NamedDropTarget col;    // "1" while a contact with it lasts

    static constexpr Verdicts<Stage114, engine::Image> kVerdicts{.tick = &Stage114::yes,
                                                                 .wrong = nullptr};

    void Start() override;
    void Update() override;
    // Contacts with objects of other names neither set nor clear the target.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMove();   // press on the medal
    void MoveEnd();  // its release
};

}  // namespace stages
