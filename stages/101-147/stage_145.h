#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 145, on the sun: laid on the mountain (any collider it touches), night falls, the moon
// rises and the wolf turns into a werewolf. Tapping the wolf is a wrong try (never counted).
class Stage145 : public Stage<Stage145, engine::Component> {
public:
    static constexpr float kMoonY = 510;        // the moon's local height once risen
    static constexpr float kMoonSeconds = 3;

    engine::Ref<engine::Collider2D> col;  // the collider the sun touches now
    bool Lock = false;                    // input is accepted
    bool Lock1 = false;                   // the sun follows the finger
    engine::Ref<engine::Object> lang1, lang2;    // the wolf before and after
    engine::Ref<engine::Object> image1, image2;  // the day sky, the night sky
    engine::Ref<engine::Object> yue;             // the moon
    engine::Ref<engine::Image> yes;              // the tick
    engine::Ref<engine::Image> no;               // the cross
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect;                  // the sun's world start position
    engine::Vec3 mousePositionInWorld;  // the finger last read, in the world

    static constexpr Verdicts<Stage145, engine::Image> kVerdicts{
        .tick = &Stage145::yes, .cross = &Stage145::no, .count = WrongCount::Never};

    Stage145();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void MoveStar();  // press on the sun
    void MoveEnd();   // release
    void Enter();     // tap on the wolf

    void ResetAfterWrong();

private:
    void Suess();
};

}  // namespace stages
