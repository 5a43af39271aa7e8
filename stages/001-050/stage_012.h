#pragma once

#include "stages/common/stage.h"

namespace stages {

// Which named sides the flicked object "q" of stage 12 has touched; nothing reads them.
class Sage12moudel {
public:
    static bool lift;
    static bool right;
};

// On the object "q": remembers where it starts and notes touches of "lift" and "right".
class Stage12clso : public engine::Component {
public:
    engine::Vec3 vector;  // its world position when it first runs

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Stage 12: "q" follows the finger; a finger movement of more than 0.6 units within one frame
// flicks it away, the second object flies after it and the stage passes. Let go without a
// flick and it is a wrong try that puts "q" back.
class Stage12 : public Stage<Stage12> {
public:
    static constexpr float kFlick = 0.6f;       // world units within one frame
    static constexpr float kFlightSpeed = 5;    // world units a second, so the flight is seen
    static constexpr float kFlightSeconds = 2;  // each flight, before the next step

    engine::Ref<engine::Object> obj;     // "q", dragged and flicked
    engine::Ref<engine::Object> obj2;    // flies after it
    engine::Ref<engine::Object> rong;    // the cross
    engine::Ref<engine::Object> yes;     // the tick
    engine::Vec3 mousePositionOnScreen;  // never used
    engine::Vec3 mousePositionInWorld;   // never used
    engine::Ref<engine::Camera> camera;
    engine::Ref<Stage12clso> stage12Clso;  // found on "q" when a wrong try is reset
    bool Lock = true;                      // no flick yet
    bool Lock5 = false;                    // "q" is pressed
    bool Lock1 = false;                    // "q" flies
    bool Lock2 = true;                     // the end of the first flight is not scheduled yet
    bool Lock3 = false;                    // the second object flies
    bool Lock4 = true;                     // the end of the second flight is not scheduled yet
    PointerDeltaDrag drag;  // vect1, vect2 (the previous and current pointer), num1, num2

    static constexpr Verdicts<Stage12> kVerdicts{
        .tick = &Stage12::yes, .cross = &Stage12::rong, .wrong = "Loser"};

    Stage12();
    void Update() override;

    void StartMove();  // press on "q"
    void Qmove();      // press on "q"
    void Rong();       // release

    void ResetAfterWrong();  // "q" goes back where it started

private:
    void End();
    void End1();
};

// On stage 12's cat: whatever touches it and leaves again passes the stage, with no latch.
class Stage12Cat : public Stage<Stage12Cat> {
public:
    engine::Ref<engine::Object> yes;  // the tick

    static constexpr Verdicts<Stage12Cat> kVerdicts{.tick = &Stage12Cat::yes, .wrong = nullptr};

    void OnTriggerExit2D(engine::Collider2D* other) override;
    void AfterPass() { Sage12moudel::lift = Sage12moudel::right = false; }
};

}  // namespace stages
