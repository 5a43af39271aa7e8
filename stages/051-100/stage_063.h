#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 63: a tap on the sleeping dog wakes it; it barks, the thief runs off and the stage
// passes. Every tap does it again.
class Stage63 : public Stage<Stage63> {
public:
    static constexpr float kRunDelay = 0.5f;   // from the tap to the thief's run
    static constexpr float kRunSeconds = 0.5f;
    static constexpr float kRunTo = -780;      // local x, off the left edge

    engine::Ref<engine::Image> image;   // the dog asleep
    engine::Ref<engine::Image> image1;  // the dog barking
    engine::Ref<engine::Image> image2;  // the thief creeping up
    engine::Ref<engine::Image> image3;  // the thief running away
    engine::Ref<engine::Image> image4;  // the dog's snore
    engine::Ref<engine::Image> image5;  // its bark
    engine::Ref<engine::Image> image6;  // the tick

    static constexpr Verdicts<Stage63, engine::Image> kVerdicts{.tick = &Stage63::image6,
                                                                .wrong = nullptr};

    Stage63();
    void Enter();  // the tap on the dog

private:
    void Run();
};

}  // namespace stages
