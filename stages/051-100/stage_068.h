#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 68, on the lift car: the lift is broken, so the car is pushed up by hand. Each release
// above where it started snaps it one floor higher, three floors in all; then the home door on
// the top floor opens and passes. No wrong outcome.
class Stage68 : public Stage<Stage68> {
public:
    static constexpr int kNotches = 3;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr float kEndDelay = 0.2f;
    static constexpr float kDoorOpenX = 336;  // canvas pixels
    static constexpr float kDoorSeconds = 0.5f;

    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Image> image1;               // the tick
    std::vector<engine::Ref<engine::Image>> images;  // the floor shown, one per notch count
    std::vector<engine::Ref<engine::Object>> vec;    // the notch markers, lowest first
    engine::Vec3 vector3;                            // where the car started
    int num = 0;                                     // notches reached; 4 after the pass
    bool Lock = false;                               // the car is held

    static constexpr Verdicts<Stage68, engine::Image> kVerdicts{.tick = &Stage68::image1,
                                                                .wrong = nullptr};

    Stage68();
    void Start() override;
    void FixedUpdate() override;

    void OnMove();   // the press on the car
    void MoveEnd();  // its release
    void Onterr(engine::Button* button);

private:
    void END();
    // The marker at `index`; null (logged once a visit) when the scene holds none there.
    engine::Object* Marker(int index);

    bool markerShortLogged_ = false;
};

}  // namespace stages
