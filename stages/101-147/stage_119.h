#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 119, on the root "bg": three small tasks in one picture (a piece dropped in its place,
// a button that switches the lamp, a noodle pulled long enough); the third one done passes.
class Stage119 : public Stage<Stage119> {
public:
    static constexpr int kTasks = 3;

    int num = 0;                       // tasks done
    bool Lock = true;                  // judging armed; cleared by the pass
    engine::Ref<engine::Object> game;  // the tick

    static constexpr Verdicts<Stage119> kVerdicts{.tick = &Stage119::game, .wrong = nullptr};

    void Update() override;
};

// The first task, on the piece: dragged with the finger, dropped on any trigger it snaps there
// for good and counts; dropped elsewhere it goes home.
class Stage119M1 : public engine::Component {
public:
    engine::Ref<Stage119> stage119;  // found on "bg" when the piece first runs
    engine::Ref<engine::Camera> camera;
    PointerDeltaDrag drag;  // vect1, vect2, num1, num2
    ReturnOnRelease home;   // vect3
    bool Lock = false;      // held
    bool Lock1 = true;      // not yet placed
    NamedDropTarget col;    // the contact begun last; none once any contact ends

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // press
    void MoveEnd();  // release
};

// The second task, on the switch: its first press shows `game1` and `game2` for half a second,
// then `game3` and `game4` instead, and counts.
class Stage119M2 : public engine::Component {
public:
    static constexpr float kFlashSeconds = 0.5f;

    engine::Ref<engine::Object> game1, game2;  // shown for the flash
    engine::Ref<engine::Object> game3, game4;  // shown after it
    bool Lock = true;                          // not yet pressed
    engine::Ref<Stage119> stage119;            // found on "bg" when it first runs

    Stage119M2();
    void Start() override;
    void OnClick();

private:
    void Function();
};

// The third task, on the handle: held, it follows the finger upwards only; `game` stretches
// with its distance from the handle, and once long enough the handle stops for good and counts.
class Stage119M3 : public engine::Component {
public:
    static constexpr float kScalePerPixel = 0.03125f;  // the stretch per pixel of distance
    static constexpr float kStretched = 5.4f;          // the y scale that completes the task

    engine::Ref<engine::Object> game;  // the noodle that stretches (the handle's sibling)
    engine::Ref<Stage119> stage119;    // found on "bg" when it first runs
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer's world point last frame
    engine::Vec3 vect2;  // and this frame
    engine::Vec3 vect3;  // the handle's start position (recorded only)
    float num1 = 0;      // the distance from the handle to `game`, in canvas pixels
    float num2 = 0;      // this frame's upward pointer movement
    bool Lock = false;   // held
    bool Lock1 = true;   // the stretch is not complete yet
    engine::Ref<engine::Collider2D> col;  // not used

    void Start() override;
    void Update() override;

    void OnMove();   // press
    void MoveEnd();  // release
};

}  // namespace stages
