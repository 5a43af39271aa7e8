#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 121, on the root "bg": counts the pieces placed. It has no operations of its own.
class Stage121M : public engine::Component {
public:
    int num = 0;  // pieces placed
};

// Stage 121, on each of the pieces "1", "2" and "3": dragged with the finger, it stays only on
// the target of its own name; the third piece placed passes.
class Stage121 : public Stage<Stage121> {
public:
    static constexpr int kPieces = 3;
    static constexpr const char* kExtraPiece = "2";  // placing it shows `game`

    engine::Ref<engine::Object> yes;    // the tick
    engine::Ref<engine::Object> game;   // shown when piece "2" is placed
    engine::Ref<Stage121M> stage121M;   // found on "bg" when the piece first runs
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;  // vect1, vect2, num1, num2
    ReturnOnRelease home;   // vect3
    bool Lock = false;      // held
    bool Lock1 = true;      // may move
    bool Lock2 = true;      // not yet placed
    NamedDropTarget col;    // the contact begun last; none once any contact ends

    static constexpr Verdicts<Stage121> kVerdicts{.tick = &Stage121::yes, .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // press
    void MoveEnd();  // release

private:
    bool OnOwnTarget() const;
    void Place();
};

}  // namespace stages
