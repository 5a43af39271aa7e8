#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace stages {

// Stage 147, on the boy "xiaoming1": gifts change his picture and decide nothing; the plain
// arrow strikes the girl (a wrong try); the heart given to the archer makes the heart arrow,
// and the final button after it passes. Wrong tries never count.
class Stage147 : public Stage<Stage147, engine::Component> {
public:
    static constexpr float kDrawSeconds = 0.5f;    // the archer draws the bow
    static constexpr float kFlySeconds = 0.5f;     // the arrow flies to the girl
    static constexpr float kStrikeSeconds = 0.4f;  // from the shot to the strike
    static constexpr engine::Vec3 kGirlAt{-225, 120, 0};  // where the arrows strike

    std::vector<engine::Ref<engine::Object>> girls;      // start, let down, plain arrow, heart arrow
    std::vector<engine::Ref<engine::Object>> xiaomings;  // start, with bangbang, with meigui
    std::vector<engine::Ref<engine::Object>> qius;       // rest, shooting, heart held, heart shot
    engine::Ref<engine::Object> xin;                     // the heart
    engine::Ref<engine::Object> bangbang, meigui;        // the gifts
    std::vector<engine::Ref<engine::Object>> jians;      // the plain arrow, the heart arrow
    engine::Vec3 vect1, vect2, vect3, vect4, vect5;      // start positions: gifts, arrows, heart
    engine::Ref<engine::Image> yes;                      // the tick
    engine::Ref<engine::Image> no;                       // the cross
    int num = 0;        // 1 once the heart arrow has struck
    bool Lock = false;  // input is accepted

    static constexpr Verdicts<Stage147, engine::Image> kVerdicts{
        .tick = &Stage147::yes, .cross = &Stage147::no, .count = WrongCount::Never};

    Stage147();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void SheJiOne();  // the plain shot
    void SheJiTwo();  // the heart shot
    void Enter();     // the final button

    void ResetAfterWrong();

private:
    void SheOne();
    void One();
    void SheTwo();
    void Two();
    void Shoot(engine::Object* arrow);
};

// Finds the boy's Stage147 (the active object named "xiaoming1"), logging when it is missing.
Stage147* FindStage147(const char* caller);

// Stage 147, on each gift: follows the finger while pressed, until it touches the boy.
class Stage147b : public engine::Component {
public:
    engine::Ref<Stage147> stage147;  // from "xiaoming1", when the component first runs
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    bool Lock = false;  // the gift follows the finger

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveStar();
    void MoveEnd();
};

// Stage 147, on the archer at rest: a press on the heart makes it follow the finger; the heart
// brought onto the archer is taken into the archer's hands.
class Stage147s : public engine::Component {
public:
    engine::Ref<Stage147> stage147;  // from "xiaoming1", when the component first runs
    engine::Ref<engine::Object> xin;  // the heart it moves
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    bool Lock = false;  // the heart follows the finger

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveStar();
    void MoveEnd();
};

}  // namespace stages
