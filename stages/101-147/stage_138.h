#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 138: three white lines to rub out with the rubber, each by more than 30 strokes in one
// press; the release after the third passes. The brush dropped on the picture is a wrong try.
// Wrong tries never count. On the rubber, which carries a trigger collider.
class Stage138 : public Stage<Stage138> {
public:
    static constexpr int kStrokes = 30;     // a line goes at the stroke after this many
    static constexpr int kOut = -1;         // the count of a line rubbed out
    static constexpr float kNearPicture = 2.0f;
    static constexpr int kTurnStep = 30;

    int num1 = 0, num2 = 0, num3 = 0;  // strokes over baixian1..3 in this press
    int num = 0;                       // the picture's rotation in degrees
    engine::Ref<engine::Object> shua;  // the brush
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> no;    // the cross
    engine::Ref<engine::Image> image1;  // the picture
    engine::Ref<engine::Object> game1, game2, game3;  // the white lines
    engine::Vec3 vect;   // the rubber's start
    engine::Vec3 vect1;  // the brush's start
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    bool Lock = false;  // the stage is open

    static constexpr Verdicts<Stage138> kVerdicts{
        .tick = &Stage138::yes, .cross = &Stage138::no, .count = WrongCount::Never};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnShuaStart();
    void ShuaMove();
    void MoveEnd();
    void XuanZhuang();

    void ResetAfterWrong();

private:
    void TakePointer();
    void Stroke(int& count, engine::Object* line);
};

}  // namespace stages
