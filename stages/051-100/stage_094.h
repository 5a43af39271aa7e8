#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 94, on the cowherd: he slides sideways across the Milky Way; let go while touching
// the weaver girl, they meet and the stage passes; let go anywhere else, he jumps back. No
// wrong outcome.
class Stage94 : public Stage<Stage94> {
public:
    ReturnOnRelease vector3;           // the start position
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag{Axis::X};    // Lock (held), vect1, vect2, num1, num2
    NamedDropTarget col;               // the latest contact

    static constexpr Verdicts<Stage94> kVerdicts{.tick = &Stage94::yes, .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // the press
    void MoveEnd();  // the release
};

}  // namespace stages
