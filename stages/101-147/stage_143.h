#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace stages {

// Stage 143: eleven fruits are dragged out of the basket "guo" onto the targets; the eleventh
// drop judges: all eleven on the apple "pingguo" pass, anything else is a wrong try.
class Stage143 : public Stage<Stage143> {
public:
    static constexpr int kDrops = 11;
    static constexpr const char* kBasket = "guo";
    static constexpr const char* kApple = "pingguo";

    std::vector<engine::Ref<engine::Image>> guoshis;  // the fruits, taken when the stage first runs
    std::vector<engine::Vec3> vects;                  // their world start positions
    int number = 0;    // the fruit being dragged
    int number1 = 0;   // fruits dropped onto a target
    int sue = 0;       // fruits dropped onto the apple
    engine::Ref<engine::Collider2D> col;  // what the dragged fruit touches
    bool Lock1 = false;  // a fruit follows the pointer
    bool Lock2 = false;  // no fruit is being dragged (set when the stage first runs)
    bool Lock3 = false;  // the stage is open (set when the stage first runs)
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Object> no;   // the cross
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage143> kVerdicts{
        .tick = &Stage143::yes, .cross = &Stage143::no, .count = WrongCount::Never};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void MoveStar(int num);  // press on fruit num
    void MoveEnd();          // release
    void ResetAfterWrong();

private:
    engine::Image* Dragged() const;
};

}  // namespace stages
