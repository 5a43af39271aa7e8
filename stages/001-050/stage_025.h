#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 25, on the chick: the start press begins five seconds in which the chick can be
// dragged; any touch on the way (the nest) passes. Time running out is a wrong try that puts
// the chick and the clock back.
class Stage25 : public Stage<Stage25> {
public:
    static constexpr float kSeconds = 5;

    engine::Ref<engine::Button> btn;  // the start button; bound in the scene
    engine::Ref<engine::Text> text;   // the countdown
    bool isstar = false;              // counting down, the chick can be dragged
    bool isclick = true;              // a start press is taken
    float time = kSeconds;            // seconds left
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Object> obj3;  // the cross
    engine::Ref<engine::Object> obj2;  // the tick
    engine::Ref<engine::Camera> camera;
    bool Lock = true;    // the countdown is judged; closed from the time-out until the reset
    engine::Vec3 vect3;  // where the chick starts
    std::string path{shell::kStageScenePath};

    static constexpr Verdicts<Stage25> kVerdicts{
        .tick = &Stage25::obj2, .cross = &Stage25::obj3, .pass = "Succes", .wrong = "Closer"};

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void GameStar();  // the start button
    void MOveE();     // drag of the chick

    void ResetAfterWrong();
};

}  // namespace stages
