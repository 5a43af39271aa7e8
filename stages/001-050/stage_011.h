#pragma once

#include "stages/common/stage.h"

namespace stages {

// How many weights each pan of stage 11 holds, which picks the slot the next weight takes.
// Kept for the whole process; the stage sets it back on every visit and on the pass.
class Stage11Moudel {
public:
    static int liftnum;   // the left pan ("lifght"); weight "1" starts there
    static int rightnum;  // the right pan ("right")
    static void Reset();
};

// Stage 11, the balance: the beam leans 10 degrees toward the heavier pan. Once the two sides
// have been equal, emptying both pans passes; weight "1" starts alone on the left pan, so
// taking it off passes.
class Stage11 : public Stage<Stage11> {
public:
    static constexpr float kTilt = 10;         // degrees
    static constexpr float kLeftDrop = 1.35f;  // the pans hang this far under the beam's ends
    static constexpr float kRightDrop = 1.3f;

    engine::Ref<engine::Object> obj1;    // the left pan
    engine::Ref<engine::Object> obj2;    // the right pan
    engine::Ref<engine::Object> obj1_1;  // the beam's left end
    engine::Ref<engine::Object> obj2_1;  // the beam's right end
    engine::Ref<engine::Object> Pingll;  // the beam
    engine::Ref<engine::Object> yes;     // the tick
    int liftnum = 0;                     // the weight on each side, counted each frame
    int rightnum = 0;
    bool Succes = false;  // the sides have been equal: the beam stays level from now on
    bool Lock = true;     // no pass yet

    static constexpr Verdicts<Stage11> kVerdicts{
        .tick = &Stage11::yes, .pass = "Succesd", .wrong = nullptr};

    void Awake() override;
    void Update() override;
    void AfterPass() { Stage11Moudel::Reset(); }

private:
    // The sum of the weights in every slot of a pan (all its children but the last).
    int WeightOn(const engine::Object& pan);
    bool reportedBadName_ = false;
};

// A weight of stage 11, named by its weight. Dragged from the shelf it is taken by the pan it
// touches; tapped on a pan it goes back to the shelf and the pans close up.
class Stage11buttoncoment : public engine::Component {
public:
    static constexpr int kSlots = 5;  // slots per pan

    engine::Ref<engine::Object> onepos;  // the shelf place of weight "1"
    engine::Ref<engine::Object> parent;  // the shelf
    engine::Vec3 mousePositionOnScreen;  // never used
    engine::Vec3 mousePositionInWorld;   // never used
    bool over = true;                    // free on the shelf: can be dragged
    bool up = false;                     // has been on a pan: can be tapped back
    engine::Vec3 vars;                   // its shelf place
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;                             // vect1, vect2, num1, num2
    bool LOCCKK = false;                               // being dragged
    std::vector<engine::Ref<engine::RawImage>> Zobjs;  // the left pan's slots
    std::vector<engine::Ref<engine::RawImage>> Yobjs;  // the right pan's slots

    Stage11buttoncoment();
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveAnimot();  // press: starts a drag from the shelf
    void MoveOVer();    // release
    void MoveStar();    // tap: takes the weight off its pan

private:
    // Puts the weight into the next slot of `pan`; a full pan refuses it.
    void TakeOnto(engine::Object& pan, int& count, const char* slotPrefix);
    // Pulls the weights of both pans down into their lowest slots.
    void Compact();
};

}  // namespace stages
