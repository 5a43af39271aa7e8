#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace stages {

// Stage 132, on the finish line (a bar): the tortoise starts ahead and both run at one speed
// once the countdown ends. Gripped, the bar swings about one of its ends to point at the
// finger; if the rabbit touches it first the stage passes, anything else touching it first is
// a wrong try that starts the race again.
class Stage132 : public Stage<Stage132> {
public:
    engine::Ref<engine::Object> TUZI;   // the rabbit
    engine::Ref<engine::Object> WUGUI;  // the tortoise
    std::vector<engine::Ref<engine::Object>> countdown;  // the four marks, shown in turn
    engine::Vec3 vect1;  // the rabbit's start
    engine::Vec3 vect2;  // the tortoise's start
    engine::Ref<engine::Image> game1;  // the tick
    engine::Ref<engine::Image> game2;  // the cross
    engine::Vec3 vect3;  // the bar's start
    bool Lock = false;   // the bar follows the pointer
    bool Lock1 = false;  // the race runs
    engine::Ref<engine::Camera> camera;
    engine::Vec3 ro;  // the bar's local Euler angles at start
    int num = 0;      // the end the bar turns about: 1 its bottom, 2 its top

    static constexpr Verdicts<Stage132, engine::Image> kVerdicts{.tick = &Stage132::game1,
                                                                 .cross = &Stage132::game2};

    Stage132();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Grips the bar: 1 turns it about its bottom end, any other value about its top end.
    void MoveStart(int i);
    void MoveEnd();
    // The press on the bar: a grip on its upper half turns it about the bottom end, one on its
    // lower half about the top end.
    void Grip(const engine::PointerEvent& press);

    void ResetAfterWrong();

private:
    engine::Routine Countdown();  // started by the name "MoveStart"
    void PutBarBack();
};

}  // namespace stages
