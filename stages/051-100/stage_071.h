#pragma once

#include "engine/render/line_renderer.h"
#include "stages/common/stage.h"

namespace stages {

// Stage 71, on the object to drag up: moved more than 0.2 units up while it stays within 0.2
// units sideways, it passes; moved more than 0.2 units to either side first, it is a wrong
// try. Its marks are only shown: no sound and no pop.
class Stage71 : public Stage<Stage71> {
public:
    static constexpr float kReach = 0.2f;  // world units

    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;  // the pointer at the last physics step while held
    engine::Vec3 mousePositionInWorld;   // the same in the world
    bool Lock = false;                   // held
    bool Lock1 = true;                   // armed; cleared by a verdict until the reset
    engine::Vec3 vector;                 // the object's start
    engine::Ref<engine::Object> picture1;  // the starting picture
    engine::Ref<engine::Object> picture2;  // shown with the pass
    engine::Ref<engine::Object> picture3;  // after a move to the left
    engine::Ref<engine::Object> picture4;  // after a move to the right
    engine::Ref<engine::Object> picture5;  // the tick
    engine::Ref<engine::Object> picture6;  // the cross

    static constexpr Verdicts<Stage71> kVerdicts{.tick = &Stage71::picture5,
                                                 .cross = &Stage71::picture6,
                                                 .passDelay = 0.5f,
                                                 .wrongDelay = 0.5f};

    void Start() override;
    void FixedUpdate() override;

    void startMove();  // press
    void MoveEnd();    // release

    void ResetAfterWrong();

private:
    // A verdict: both flags clear, the starting picture swapped for `shown`, the mark shown
    // and `method` scheduled.
    void Judge(engine::Object* shown, engine::Object* mark, const char* method, float delay);
};

// Stage 71's decoy: moving it at all and letting go is a wrong try that puts it back.
class Stage71Main : public Stage<Stage71Main> {
public:
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    bool Lock = false;               // held
    engine::Ref<engine::Object> ga1;  // the cross
    engine::Vec3 vector;              // the decoy's start

    static constexpr Verdicts<Stage71Main> kVerdicts{.cross = &Stage71Main::ga1, .pass = nullptr};

    void Start() override;
    void FixedUpdate() override;

    void startMove();  // press
    void MoveEnd();    // release

    void ResetAfterWrong();
};

// The slingshot form of stage 71, on the handle: pulled back, the band `Game` turns toward it
// and stretches; let go between local x 30 and 160 with a pull of at least 500 it passes, any
// other release is a wrong try. Every release is judged, also one after the pass.
class Stage71H : public Stage<Stage71H> {
public:
    static constexpr float kBandRest = 90;  // canvas pixels: the band's y scale is 1 there
    static constexpr float kLeastPull = 500;
    static constexpr float kLeftEdge = 30;   // the release window in the handle's local x,
    static constexpr float kRightEdge = 160;  // both edges excluded

    engine::Ref<engine::Object> Game;  // the band, in the handle's parent
    engine::Vec3 vector;               // nothing uses it
    engine::Vec3 vector1;              // the handle's start
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer at the press; nothing reads it
    engine::Vec3 vect2;  // the pointer this frame
    engine::Vec3 vect3;  // nothing uses it
    float num1 = 0, num2 = 0;  // zeroed each frame; nothing reads them
    float dis = 0;             // the pull: from the band's local position to the handle's
    engine::Ref<engine::Object> tickMark;
    engine::Ref<engine::Object> crossMark;
    bool Lock = true;    // set again by every release; nothing reads it
    bool Lock1 = false;  // being pulled

    static constexpr Verdicts<Stage71H> kVerdicts{
        .tick = &Stage71H::tickMark, .cross = &Stage71H::crossMark, .wrongDelay = 0.5f};

    void Start() override;
    void Update() override;

    void OnMove();   // press
    void MoveEnd();  // release

    void ResetAfterWrong();

    // The band's y scale for a pull: 1 at kBandRest, 0.1 with no pull at all.
    static float BandScale(float pull) { return (pull - kBandRest) / 100 + 1; }

private:
    float Pull() const;
};

// The slingshot's second band, drawn as a line from `l` to `great` every frame.
class Stage71H1 : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;      // nothing reads it
    engine::Ref<engine::Object> great;       // one end, carrying the line renderer
    engine::Ref<engine::LineRenderer> line;  // found on `great` when it first runs
    engine::Ref<engine::Object> l;           // the other end

    void Start() override;
    void Update() override;
};

// The slingshot's aim: while the screen is held anywhere, it turns to face the finger.
class Stage71Ha : public engine::Component {
public:
    void Update() override;
};

// The scene of the slingshot form.
inline constexpr const char* kStage71SlingshotScene = "Scenes/GameStage/71b";

}  // namespace stages
