#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 86: three mice sit in the bowl "wan". The roll "hua" put into the bowl passes; the
// dumpling "z" put into it, or a mouse touching either food, fails and puts everything back.
// A mouse ("1") dragged into the trap is caught. Wrong tries are never counted.

// On the trap: a mouse ("1") that reaches it is caught (its drag ends and it hides).
class S86Stage : public engine::Component {
public:
    static constexpr const char* kCaught = "1";

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Drags the food and the tableware: the first image pressed follows the finger until it lifts.
class Stage86 : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> image1;  // the image being dragged
    bool Lock = false;                  // an image is held
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    void Update() override;

    void OnMove(engine::Image* image);  // a press on a draggable image
    void MoveEnd();                     // the finger lifts
};

// On the bowl "wan": judges what reaches it and what the mice touch, once a frame.
class Stage86Main : public Stage<Stage86Main> {
public:
    static constexpr const char* kName = "wan";
    static constexpr const char* kRight = "hua";
    static constexpr const char* kWrong = "z";
    enum Verdict { Waiting = 0, Wrong = 1, Right = 2 };

    int num = Waiting;
    bool Lock = true;                                   // judging armed
    std::array<engine::Ref<engine::Object>, 3> games;   // shown again in the bowl by the reset
    std::array<engine::Ref<engine::Object>, 4> games2;  // put back where they started
    std::array<engine::Vec3, 4> gameVec{};              // the starts of games2
    engine::Ref<engine::Object> yes;                    // the tick
    engine::Ref<engine::Object> no;                     // the cross

    static constexpr Verdicts<Stage86Main> kVerdicts{
        .tick = &Stage86Main::yes, .cross = &Stage86Main::no, .count = WrongCount::Never};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void ResetAfterWrong();
};

// On each mouse: it follows the finger while held; touching either food spoils it.
class Stage86Com : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    bool Lock = false;  // held
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<Stage86Main> stage86main;  // the judge on "wan", found when it first runs

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnMove();   // pressed
    void MoveEnd();  // released
};

}  // namespace stages
