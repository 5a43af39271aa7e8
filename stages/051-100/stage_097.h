#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 97, on the fish: it follows the finger while held; let go while it touches anything
// (the cat is all there is), it passes, otherwise it goes back. No wrong outcome.
class Stage97 : public Stage<Stage97> {
public:
    engine::Vec3 vector3;             // where the fish started
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;   // the pointer on the screen this frame while held
    engine::Vec3 vect2;   // its world point
    NamedDropTarget col;  // the contact that began last, until any ends
    bool Lock = false;    // held

    static constexpr Verdicts<Stage97> kVerdicts{.tick = &Stage97::yes, .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // press
    void MoveEnd();  // release
};

}  // namespace stages
