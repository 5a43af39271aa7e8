#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 42, on the car: it has no wheels until both empty wheel spots are tapped; then it can be
// dragged, and once it enters one of the four road ends it drives off that way and the stage
// passes. No wrong outcome.
class Stage42 : public Stage<Stage42> {
public:
    static constexpr float kSpeed = 3;  // units a second

    engine::Ref<engine::Image> image1, image2;  // the two wheels, shown by the taps
    engine::Ref<engine::Image> image3;          // the tick
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    bool left = false, right = false, top = false, down = false;  // road ends entered
    bool Lock = true;                                             // the pass is still to come

    static constexpr Verdicts<Stage42, engine::Image> kVerdicts{.tick = &Stage42::image3,
                                                                .wrong = nullptr};

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Enter1();  // the first wheel spot
    void Enter2();  // the second
    void Qmove();   // drag of the car

private:
    static bool Shown(const engine::Ref<engine::Image>& image);
};

}  // namespace stages
