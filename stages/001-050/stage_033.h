#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 33, on the doorbell: five rings wake the piglet and pass. The poster over the bell
// slides up and down. No wrong outcome.
class Stage33 : public Stage<Stage33> {
public:
    static constexpr int kRings = 5;

    engine::Ref<engine::Object> obj1;  // the poster, dragged up and down
    engine::Ref<engine::Object> obj2;  // shown at the pass
    engine::Ref<engine::Object> obj3;  // the tick
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    int num = 0;       // rings so far
    bool game = true;  // never cleared
    engine::Ref<engine::Button> btn;
    bool Lock = true;  // the pass is still to come
    engine::Ref<engine::Camera> camera;

    static constexpr Verdicts<Stage33> kVerdicts{
        .tick = &Stage33::obj3, .pass = "Succes", .wrong = nullptr};

    void Start() override;
    void Update() override;

    void Move();  // the poster's drag

private:
    void BtnOnClick();
};

}  // namespace stages
