#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace stages {

// Stage 80: a cake under a glass cover ("liehen"). Rubbing the glass brings out its cracks, one
// transparent picture each; the twentieth showing is a wrong try that hides them all again.
// Lifting the cover's handle upwards by more than 0.12 units passes.
class Stage80 : public Stage<Stage80> {
public:
    static constexpr int kCracks = 20;
    static constexpr float kLift = 0.12f;
    static constexpr const char* kSurface = "liehen";

    // "liehen"'s picture first, then its active cracks in hierarchy order; twenty empty
    // entries until the stage first runs.
    std::vector<engine::Ref<engine::Image>> images;
    int num = 0;                          // cracks counted since the last fail
    engine::Ref<engine::Object> xiaocou;  // shown at the pass
    engine::Ref<engine::Image> image1;    // the tick
    engine::Ref<engine::Image> image2;    // the cross
    engine::Ref<engine::Image> image3;    // shown at the pass
    engine::Ref<engine::Camera> camera;
    bool Lock = true;                    // the fail is armed
    engine::Vec3 vect;                   // the handle's world position when its drag began
    engine::Vec3 mousePositionOnScreen;  // the pointer at the last drag event
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage80, engine::Image> kVerdicts{.tick = &Stage80::image1,
                                                                .cross = &Stage80::image2};

    Stage80();
    void Start() override;
    void Update() override;

    // The rubbing finger reaches a crack: a hidden one shows and counts.
    void OnEnteraa(engine::Image* image);
    // The handle's drag: begin, each movement, end.
    void StartMove(engine::Button* button);
    void OnMove(engine::Button* button);
    void MoveEnd(engine::Button* button);

    void ResetAfterWrong();
};

}  // namespace stages
