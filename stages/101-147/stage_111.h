#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 111, on each decoy: it follows the finger and, released, jumps back home as a wrong
// try, moved or not.
class Stage111 : public Stage<Stage111> {
public:
    engine::Ref<engine::Object> rong;    // the cross
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;               // vect1, vect2, num1, num2
    ReturnOnRelease start;               // vect3
    bool Lock = false;                   // held

    static constexpr Verdicts<Stage111> kVerdicts{
        .cross = &Stage111::rong, .pass = nullptr, .wrongDelay = 0.5f};

    void Start() override;
    void Update() override;

    void OnMove();   // press
    void MoveEnd();  // release
};

// Stage 111, on the right object: dropped while it touches anything, it passes and stays
// there; dropped on nothing away from home, it goes back as a wrong try; a tap does nothing.
class Stage111Main : public Stage<Stage111Main> {
public:
    engine::Ref<engine::Object> yes;       // the tick
    engine::Ref<engine::Object> rong;      // the cross
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;                 // vect1, vect2, num1, num2
    ReturnOnRelease start;                 // vect3
    engine::Ref<engine::Collider2D> col;   // the last contact begun; none once any ends
    bool Lock = false;                     // held

    static constexpr Verdicts<Stage111Main> kVerdicts{.tick = &Stage111Main::yes,
                                                      .cross = &Stage111Main::rong};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMove();   // press
    void MoveEnd();  // release
};

}  // namespace stages
