#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 24, on the garage: two fingers spread it wider; the truck driven in passes once the
// garage has been opened up to 2.3 times its size, and is a wrong try before that.
class Stage24 : public Stage<Stage24> {
public:
    static constexpr float kOpenScale = 2.3f;
    static constexpr float kMinScale = 0.3f;
    static constexpr float kMaxScale = 2.5f;

    engine::Ref<engine::Object> obj;         // the truck
    engine::Ref<engine::Object> obj2;        // the tick
    engine::Ref<engine::Object> obj3;        // the cross
    PinchScale pinch{kMinScale, kMaxScale};  // oldTouch1, oldTouch2
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    bool open = false;  // the last pinched size reached kOpenScale

    static constexpr Verdicts<Stage24> kVerdicts{
        .tick = &Stage24::obj2, .cross = &Stage24::obj3, .pass = "Succes", .wrong = "Closer"};

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Move();  // drag of the truck
};

}  // namespace stages
