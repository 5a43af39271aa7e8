#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 104, on the root "bg": the judge. Each of the four punctuation marks in its own slot
// passes; the exclamation mark starts in its slot already. No wrong outcome.
class Stage104Main : public Stage<Stage104Main> {
public:
    engine::Ref<engine::Object> game1;  // shown at the pass
    engine::Ref<engine::Object> game2;  // hidden at the pass
    engine::Ref<engine::Object> game3;  // shown at the pass
    engine::Ref<engine::Image> image1;  // the tick
    // 1 while the comma, the full stop, the exclamation mark and the question mark sit in
    // their own slots.
    int num1 = 0, num2 = 0, num3 = 0, num4 = 0;
    bool LOCK = true;  // judging, until the pass

    static constexpr Verdicts<Stage104Main, engine::Image> kVerdicts{.tick = &Stage104Main::image1,
                                                                     .wrong = nullptr};

    void Start() override;
    void Update() override;
};

// Stage 104, on each punctuation mark: it follows the finger while held; released on a slot it
// snaps there and tells the judge whether the slot is its own. Released on nothing, or on
// another mark, it goes back to the slot it last sat in (or to its start).
class Stage104 : public engine::Component {
public:
    engine::Ref<Stage104Main> stage104Main;
    NamedDropTarget col;  // the latest contact
    ReturnOnRelease vect3;  // the mark's home: its start, later the slot it last snapped to
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer's screen position this frame
    engine::Vec3 vect2;  // its world point
    bool Lock = false;   // held

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // press
    void MoveEnd();  // release

private:
    void Judge(const engine::Object& slot);
};

}  // namespace stages
