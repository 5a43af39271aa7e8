#pragma once

#include "stages/common/stage.h"

namespace stages {

// On each dirty mark of stage 48: wiped off (hidden) when something that touched it leaves it.
class Stage48Mian : public engine::Component {
public:
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

// Stage 48: three dirty marks on the window, the third hidden under the flowerpot. The cloth
// and the pot are tiles: a tap turns one by 90 degrees, a drag carries it. The pass comes in
// the frame after the third mark is gone; there is no wrong try.
class Stage48 : public Stage<Stage48> {
public:
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> obj1, obj2, obj3;  // the marks to wipe off
    bool Lockk = true;                             // the pass is still to come

    static constexpr Verdicts<Stage48, engine::Image> kVerdicts{.tick = &Stage48::image1,
                                                                .wrong = nullptr};

    void Update() override;

    void XuanZhuan(engine::Button* button);  // tap of a tile
    void MoveUp(engine::Button* button);     // drag of a tile
};

}  // namespace stages
