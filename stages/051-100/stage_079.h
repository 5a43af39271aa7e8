#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 79, on the magnifier: it follows the finger; a held finger reaching one of the two
// spots hidden in the grass shows what hides there, and the second found passes. No wrong
// outcome.
class Stage79 : public Stage<Stage79> {
public:
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;  // the pointer at the last physics step it was followed
    engine::Vec3 mousePositionInWorld;   // and its world point
    engine::Ref<engine::Image> YES;      // the tick
    int num = 0;                         // spots found
    bool Lock = false;                   // the magnifier is held
    bool Lock1 = true;                   // the pass is still to come

    static constexpr Verdicts<Stage79, engine::Image> kVerdicts{.tick = &Stage79::YES,
                                                                .wrong = nullptr};

    void FixedUpdate() override;

    void OnMove();   // press
    void MoveEnd();  // release
    // A held finger reached the spot with this image: its two hidden pictures show, once.
    void OnEnter(engine::Image* spot);
};

}  // namespace stages
