#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 96, on the ice cream: dragged by the finger's movement; let go while it touches
// anything (the fridge is all there is), it passes, otherwise it goes back. No wrong outcome.
class Stage96 : public Stage<Stage96> {
public:
    engine::Vec3 vector3;             // where the ice cream started
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;  // vect1, vect2, num1, num2; held (Lock) while pressed
    NamedDropTarget col;    // the contact that began last, until any ends

    static constexpr Verdicts<Stage96> kVerdicts{.tick = &Stage96::yes, .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // press
    void MoveEnd();  // release
};

}  // namespace stages
