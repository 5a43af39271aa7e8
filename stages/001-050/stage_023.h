#pragma once

#include "stages/common/stage.h"

namespace stages {

// Whether stage 23's person walks, kept for the whole process.
struct Stage23Move {
    static inline bool move = false;
};

// On each item of stage 23: it follows the finger.
class Stage23comment : public engine::Component {
public:
    engine::Vec3 vars;  // where it woke; nothing reads it
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;

    void Awake() override;
    void Moved();  // drag
};

// Stage 23, on the person: the bag dropped on her passes and she walks off with it; the money,
// the diamond or the car is a wrong try and jumps back.
class Stage23 : public Stage<Stage23> {
public:
    static constexpr float kWalkSpeed = 3;       // units a second
    static constexpr float kStepSeconds = 0.2f;  // each walking picture
    static constexpr float kCarDelay = 0.8f;     // the car's wrong try comes sooner

    engine::Ref<engine::Object> obj1;  // "money"
    engine::Ref<engine::Object> obj2;  // "zuan"
    engine::Ref<engine::Object> obj3;  // "car"
    engine::Ref<engine::Image> image;  // the person's picture
    engine::Vec3 startPos1, startPos2, startPos3;
    engine::Ref<engine::Object> image1;  // the tick
    engine::Ref<engine::Object> image2;  // the cross

    static constexpr Verdicts<Stage23> kVerdicts{
        .tick = &Stage23::image1, .cross = &Stage23::image2, .wrongDelay = 1};

    Stage23();
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void AfterPass() { Stage23Move::move = false; }

private:
    void TakeBag(engine::Object& bag);
    void pifu1();
    void pifu2();
};

}  // namespace stages
