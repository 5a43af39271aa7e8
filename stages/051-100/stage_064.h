#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 64, the bottle of stage 4 again: the three stones dropped in raise the water, the crow
// is called to the bottle's mouth, and a shake of the phone splashes the water up to it. A
// shake with a stone missing, or before the crow came, is a wrong try that sets it all back.
class Stage64 : public Stage<Stage64> {
public:
    engine::Ref<engine::Object> staon1, staon2, staon3;  // "stone", "stone2", "stone3"
    engine::Ref<engine::Camera> camera;
    bool sta1 = false, sta2 = false, sta3 = false;        // touching the bottle, or dropped in
    bool sta11 = false, sta22 = false, sta33 = false;     // held, following the pointer
    bool sta111 = false, sta222 = false, sta333 = false;  // dropped in, no longer movable
    bool sta334 = false;                                  // the button was pressed
    int num11 = 0;                                        // 1 once a shake was seen
    ShakeCheck shake{1.2f};                               // old_y, new_y and d_y
    float max_y = 0, min_y = 0;                           // only ever zeroed
    bool lock11 = true;                                   // the shake is still to be judged

    engine::Ref<engine::Image> image;   // the water in the bottle, following the stones
    engine::Ref<engine::Image> image1;  // the splash of the shake
    engine::Ref<engine::Image> image2;  // too little water, at the shake
    engine::Ref<engine::Image> image3;  // the water up to the mouth, at the shake
    engine::Ref<engine::Image> image4;  // the button's pictures: before,
    engine::Ref<engine::Image> image5;  // pressed (0.2 s)
    engine::Ref<engine::Image> image6;  // and after
    engine::Ref<engine::Image> image7;  // shown with the pass
    engine::Ref<engine::Image> image8;  // the tick
    engine::Ref<engine::Image> image9;  // the cross

    int num = 0;           // the bottle's contacts plus the stones dropped in
    NamedDropTarget col;   // the latest contact
    bool Lock = false;     // refresh the water picture next frame
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage64, engine::Image> kVerdicts{.tick = &Stage64::image8,
                                                                .cross = &Stage64::image9};

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void FixedUpdate() override;
    void Update() override;

    void sta1Move();  // presses on the stones
    void sta2Move();
    void sta3Move();
    void Sta1();  // their releases
    void Sta2();
    void Sta3();
    void ONEnterdd();  // the button

    void ResetAfterWrong();

private:
    bool* TouchFlag(const engine::Collider2D* other);
    void Follow(engine::Object* stone);
    void Release(engine::Object* stone, bool touching, bool& held, bool& dropped);
    void JudgeShake();
    engine::Routine Rnn();
};

}  // namespace stages
