#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 45, on the ball in the maze: the four arrow buttons move it one cell a press. The goal
// "zhongdian" passes; touching a wall is a wrong try that puts the ball back at its start.
class Stage45 : public Stage<Stage45> {
public:
    engine::Vec3 vect;                  // the ball's local position at the start
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross

    static constexpr Verdicts<Stage45, engine::Image> kVerdicts{.tick = &Stage45::image1,
                                                                .cross = &Stage45::image2};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveTop();    // up
    void MoveUp();     // down
    void MoveRight();  // right
    void MoveLeft();   // left

private:
    void Step(float dx, float dy);
};

}  // namespace stages
