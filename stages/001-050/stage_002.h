#pragma once

#include "engine/ref.h"
#include "shell/base/panel.h"

namespace engine {
class Button;
class Collider2D;
class Object;
}  // namespace engine

namespace stages {

// Stage 2: a claw machine. Two held buttons slide the claw, the start button lowers it, and
// the doll the lowered claw touches decides (Clawevent).
class Stage2 : public shell::Panel {
public:
    // The claw row, in the claws' local pixels.
    static constexpr float kRaisedY = 480;
    static constexpr float kLoweredY = 377;
    static constexpr float kLeftEdge = -320;
    static constexpr float kRightEdge = 278;  // reaching it snaps the claw back to 277

    engine::Ref<engine::Object> shortobj;  // the raised claw, shown at the start
    engine::Ref<engine::Object> hightobj;  // the lowered claw, hidden at the start
    engine::Ref<engine::Button> starbtn;

    void Start() override;

    // One local unit per call; bound to held buttons, so the speed is one unit a frame.
    void MoveRight();
    void MoveLift();
    void OnStarClick();

private:
    void PlaceClaws(float raisedX, float loweredX);
};

// The lowered claw's trigger: the first doll it touches passes or is a wrong try, which
// raises the claw again.
class Clawevent : public engine::Component {
public:
    engine::Ref<engine::Object> one;   // the raised claw, shown again after a wrong try
    engine::Ref<engine::Object> rong;  // the cross
    engine::Ref<engine::Object> yes;   // the tick
    bool istrigger = true;             // contacts are judged

    Clawevent();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Succed();
    void Close();
};

}  // namespace stages
