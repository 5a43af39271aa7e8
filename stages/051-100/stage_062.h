#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 62, on the hammer: dragged over the phone "shouji" and tapped, it strikes; the third
// strike breaks the phone and passes. A tap after a drag only gets the hammer ready.
class Stage62 : public Stage<Stage62> {
public:
    static constexpr engine::Vec3 kStruck{0, 0, 90};  // the hammer's turn as it strikes
    static constexpr float kStrikeSeconds = 0.5f;
    static constexpr float kLiftSeconds = 0.2f;
    static constexpr int kStrikes = 3;

    engine::Vec3 mousePositionOnScreen;  // never used
    engine::Vec3 mousePositionInWorld;   // never used
    engine::Ref<engine::Camera> camera;
    NamedDropTarget col;  // the latest contact
    bool Lock = true;     // at rest, not striking
    bool Lock1 = true;    // a tap may strike
    int num = 0;          // strikes completed
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the broken phone, shown with the pass
    PointerDeltaDrag drag;  // vect1, vect2 (the previous and this drag event's point), num1, num2
    bool LOCK2 = true;      // the next drag event starts a new drag

    static constexpr Verdicts<Stage62, engine::Image> kVerdicts{
        .tick = &Stage62::image1, .passDelay = 0.5f, .wrong = nullptr};

    Stage62();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove(engine::Button* button);  // each drag event, with the hammer's own button
    void ONend();                         // the end of the drag
    void ClikeDown();                     // a tap on the hammer

private:
    void Chongzhi();  // the hammer lifts again after a strike
};

// Stage 62, on the toolbox button: its first press puts the hammer out and hides the button.
class Stage62Chuizi : public engine::Component {
public:
    engine::Ref<engine::Object> image;  // the hammer
    bool Lock = true;                   // not used yet

    void StartMove();
};

}  // namespace stages
