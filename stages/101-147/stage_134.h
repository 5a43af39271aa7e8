#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 134, on the car: park it. Only a drag released over the parking space "chewei" passes;
// released anywhere else, or nudged by the buttons into anything but the road marking
// "wanqian" (which sets it driving on by itself), it is a wrong try that puts the car back.
class Stage134 : public Stage<Stage134> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Vec3 vect;                  // the car's start
    engine::Ref<engine::Camera> camera;
    // Pressed: `Lock` (the car is dragged); its vect1, num1 and num2 are the pointer's world
    // point of the last frame and its movement in this one.
    PointerDeltaDrag drag;
    bool Lock1 = true;   // the car is in play: cleared by any verdict
    bool Lock2 = false;  // the car drives on by itself
    NamedDropTarget col;  // the collider the car touches during a drag

    static constexpr Verdicts<Stage134, engine::Image> kVerdicts{.tick = &Stage134::image1,
                                                                 .cross = &Stage134::image2};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnClick();   // press on the car
    void ClickEnd();  // its release

    // The nudge buttons.
    void Up();
    void Down();
    void Life();
    void Right();

    void ResetAfterWrong();

private:
    void Nudge(engine::Vec3 by);
};

}  // namespace stages
