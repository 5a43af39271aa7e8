#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 76, on the bird in the cage: dragged out between the bars until it no longer touches
// the cage and let go, it passes; let go inside, it goes back. The "open the door" button is a
// wrong try.
class Stage76 : public Stage<Stage76> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;  // vect1, vect2: the pointer last frame and now; num1, num2
    ReturnOnRelease vect3;  // the bird's start, taken when it first runs
    bool Lock = false;      // held
    int num = 0;            // 1 once any contact of the bird has ended; never cleared

    static constexpr Verdicts<Stage76, engine::Image> kVerdicts{.tick = &Stage76::image1,
                                                                .cross = &Stage76::image2};

    void Start() override;
    void Update() override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void Movestart();  // press
    void MoveEnd();    // release
    void Enter1();     // the decoy button

    void ResetAfterWrong();
};

}  // namespace stages
