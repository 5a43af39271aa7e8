#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 95, on "bg": a scratch card. Rubbing a coating back and forth uncovers the thing
// beneath it, and a tap on an uncovered thing passes. Lifting the finger from the card without
// having rubbed is a wrong try that covers everything again.
class Stage95Main : public Stage<Stage95Main> {
public:
    static constexpr int kAreas = 4;
    static constexpr int kRubbing = 2;   // contacts above this count as rubbing
    static constexpr int kUncover = 5;   // contacts above this uncover the area's thing
    static constexpr int kLasting = 14;  // counters above this outlive a lift of the finger

    bool Lock = false;  // rubbed since the last release on the card
    int num1 = 0;       // contacts with the area "1"
    int num2 = 0;       // with "2"
    int num3 = 0;       // with "3"
    int num4 = 0;       // with any other collider
    std::array<engine::Ref<engine::Object>, kAreas> things;  // one per counter, hidden at start
    engine::Ref<engine::Object> iamge1;                      // the tick
    engine::Ref<engine::Object> iamge2;                      // the cross

    static constexpr Verdicts<Stage95Main> kVerdicts{
        .tick = &Stage95Main::iamge1, .cross = &Stage95Main::iamge2, .passDelay = 0.5f};

    void Update() override;

    void Enter1End();  // the release of the pointer on the card
    void Enter2();     // a tap on an uncovered thing

    void ResetAfterWrong();

    // The counters in the order of `things`.
    std::array<int*, kAreas> Counters() { return {&num1, &num2, &num3, &num4}; }
    // The counter a contact with the object of that name feeds.
    int& CounterOf(std::string_view area);
};

// Stage 95, on the finger (a coin): follows the pointer while it is held and rests at the
// world origin otherwise, where it forgets the short rubs. Each contact it begins feeds the
// judge's counters.
class Stage95 : public engine::Component {
public:
    engine::Ref<Stage95Main> stage;  // the judge on "bg", found when the finger first runs
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer on the screen this frame
    engine::Vec3 vect2;  // its world point

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace stages
