#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 60, on the chick: too hungry to walk home, it is dragged onto the corn ("yumi"), eats
// it and the road slides on towards home, which passes. Dropped anywhere else it stays where
// it lies; no wrong outcome.
class Stage60 : public Stage<Stage60> {
public:
    static constexpr float kSlide = 550;  // canvas pixels

    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    NamedDropTarget col;  // the contact begun or continued last; none once any contact ends

    static constexpr Verdicts<Stage60, engine::Image> kVerdicts{.tick = &Stage60::image1,
                                                                .wrong = nullptr};

    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { col.Stay(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    // The item's drag, with its own button.
    void OnMove(engine::Button* button);
    // The end of the item's drag.
    void MoveEnd();
};

}  // namespace stages
