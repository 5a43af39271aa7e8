#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 36, a cloud: it slides sideways; the moment it touches anything it settles on the sun
// (its own picture there shows and the cloud itself goes). Released before that, it goes back.
class Stage36 : public engine::Component {
public:
    engine::Ref<engine::Object> sun;
    engine::Ref<engine::Image> image;  // this cloud, settled on the sun
    engine::Ref<engine::Camera> camera;
    int num = 0;  // 1 once settled; the sun reads it
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    bool move = true;  // the cloud may be dragged
    bool over = false;  // settled on the sun
    ReturnOnRelease cloudHome;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void StarMove();  // the drag begins
    void Move();      // each step of the drag
    void EndMove();   // the drag ends

private:
    void SettleOnSun();
};

// Stage 36, the sun: with both clouds on it, rain falls in steps and the pond fills.
class Stage36Sun : public Stage<Stage36Sun> {
public:
    engine::Ref<engine::Object> rain;    // light rain, first
    engine::Ref<engine::Object> rain1;   // heavy rain, after it
    bool Lock = true;                    // the rain is still to come
    engine::Ref<engine::Object> lWater;  // the low water, there from the start
    engine::Ref<engine::Object> MWater, MMWater, MMMWater;  // higher and higher
    engine::Ref<engine::Object> yun, yun1;                  // the two clouds
    engine::Ref<Stage36> y1, y2;
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> Rong;  // never shown: no wrong outcome

    static constexpr Verdicts<Stage36Sun> kVerdicts{
        .tick = &Stage36Sun::yes, .pass = "succed", .wrong = nullptr};

    Stage36Sun();
    void Start() override;
    void Update() override;

private:
    void Rain();
    void Minrain();
    void MaxRain();
    void MMaxRain();
};

}  // namespace stages
