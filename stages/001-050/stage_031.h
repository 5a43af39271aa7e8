#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 31, on the stranded fish: dragged into the sea "hai" it cheers up, the fishing boat
// sails off to the left and the stage passes. The decoy button is a wrong try.
class Stage31 : public Stage<Stage31> {
public:
    static constexpr float kSailSpeed = 3;  // world units per scaled second
    static constexpr const char* kSea = "hai";
    static constexpr const char* kHappySprite = "Stage31/mingm";

    engine::Ref<engine::Object> obj;   // shown at the pass
    engine::Ref<engine::Object> obj2;  // the cross
    engine::Ref<engine::Object> obj3;  // the tick
    engine::Ref<engine::Object> obj4;  // sails off once the fish is back in the sea
    bool game = false;                 // obj4 sails
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;

    static constexpr Verdicts<Stage31> kVerdicts{
        .tick = &Stage31::obj3, .cross = &Stage31::obj2, .pass = "Succes", .wrong = "Close"};

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Move();     // the fish's drag
    void Onclick();  // the decoy button
};

}  // namespace stages
