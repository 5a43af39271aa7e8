#pragma once

#include <array>

#include "stages/common/stage.h"

namespace stages {

// Stage 140: rubbing the cloth over the dusty paper uncovers a map in three steps, the last
// with the code; the four-wheel lock set to "0428" and confirmed passes. Wrong tries never
// count. On the cloth, which carries a trigger collider: every contact it begins counts.
class Stage140 : public Stage<Stage140> {
public:
    static constexpr const char* kCode = "0428";
    static constexpr int kSteps[3] = {50, 100, 150};  // contacts beyond which each step shows

    std::array<engine::Ref<engine::Text>, 4> texts;   // the wheels, in reading order
    std::array<engine::Ref<engine::Object>, 3> ditu;  // the map's steps
    engine::Ref<engine::Object> ziji;                 // shown with the second step
    std::array<int, 4> nums{};                        // the wheels' digits
    int number = 0;       // contacts since the start or the last wrong try
    bool Lock = false;    // input is accepted
    bool Lock1 = false;   // the cloth follows the pointer
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Object> no;   // the cross
    engine::Vec2 vect;                // the cloth's start
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage140> kVerdicts{
        .tick = &Stage140::yes, .cross = &Stage140::no, .count = WrongCount::Never};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Dianji();
    void MoveEnd();
    void OnEnterAdd(int num);
    void OnEnterRemove(int num);
    void Enter();

    void ResetAfterWrong();

private:
    void Turn(int num, int by);
    void ShowMap();
};

}  // namespace stages
