#pragma once

#include "stages/common/stage.h"

namespace stages {

class Stage75Main;

// Stage 75, on the closed box: a swipe down of more than one unit hides it and shows `Game`,
// the open box.
class Stage75 : public engine::Component {
public:
    static constexpr float kSwipe = 1;  // world units, downwards

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> Game;  // shown by the swipe
    engine::Vec3 vector1;              // the pointer's world point at the press
    engine::Vec3 vector2;              // and at the release
    bool Lock = false;                 // pressed; nothing reads it

    void OnClick();   // press
    void ClickEnd();  // release
};

// On each nesting doll: it slides sideways while it stands on the shelf "father"; let go on
// another doll, it fits into it (into the innermost doll already inside that one).
class Stage75Fan : public engine::Component {
public:
    engine::Ref<Stage75Main> stage75Main;  // found on "bg" when it first runs
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag{Axis::X};  // the pointer last frame and now, and the x movement
    bool Lock = false;               // held
    NamedDropTarget col;             // the contact begun last; none once any contact ends

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnClick();   // press
    void ClickEnd();  // release: the fit
};

// On the stage root "bg": three fits, or a doll in the open box, pass; a doll inside the
// smallest one (the first piece) once two fits are made is a wrong try that sets everything
// back.
class Stage75Main : public Stage<Stage75Main> {
public:
    static constexpr size_t kPieces = 3;

    int num = 0;       // fits made; 3 also once a doll reaches the open box
    bool Lock = true;  // judging armed
    std::array<engine::Ref<engine::Object>, kPieces> pieces;  // the dolls, the smallest first
    engine::Ref<engine::Object> gamefather;                   // "father", the dolls' shelf
    std::array<engine::Ref<engine::Object>, 2> games;         // the closed box and the open box
    std::array<engine::Vec3, kPieces> vectors{};              // the dolls' start positions
    engine::Ref<engine::Object> image1;                       // the tick
    engine::Ref<engine::Object> image2;                       // the cross

    static constexpr Verdicts<Stage75Main> kVerdicts{.tick = &Stage75Main::image1,
                                                     .cross = &Stage75Main::image2,
                                                     .passDelay = 0.5f,
                                                     .wrongDelay = 0.5f};

    void Start() override;
    void Update() override;

    void ResetAfterWrong();

private:
    // Whether another doll sits inside the first one.
    bool FirstPieceHoldsAnother() const;
};

// On the open box's inside: any doll reaching it passes.
class Stage75tianchuang : public engine::Component {
public:
    engine::Ref<Stage75Main> stage75Main;  // found on "bg" when it first runs

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace stages
