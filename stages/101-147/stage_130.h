#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 130, on "bg": the mirror button shows the bird's reflection; the window button opens
// the window for 1 s, unless the bird reached it first.
class Stage130 : public engine::Component {
public:
    static constexpr float kOpenSeconds = 1;

    bool Lock = true;                   // the window still closes by itself
    engine::Ref<engine::Object> game1;  // shown by the mirror
    engine::Ref<engine::Object> game2;  // the window

    Stage130();

    void JingZi();    // the mirror button
    void ChuangKu();  // the window button

private:
    void Close();
};

// Stage 130, on the bird: dragged with the finger, it flies out once it touches the open
// window (any collider it touches). There is no wrong outcome.
class Stage130Main : public Stage<Stage130Main> {
public:
    engine::Ref<engine::Object> game1;   // shown on the pass: the bird outside
    engine::Ref<engine::Object> image1;  // the tick
    engine::Ref<Stage130> stage130;      // from "bg", when the component first runs
    engine::Ref<engine::Camera> camera;
    // Pressed: `Lock` (a drag is on); its vect1 is the pointer's world point of the last
    // frame, num1 and num2 this frame's movement.
    PointerDeltaDrag drag;

    static constexpr Verdicts<Stage130Main> kVerdicts{.tick = &Stage130Main::image1,
                                                      .wrong = nullptr};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnMove();   // press on the bird
    void MoveEnd();  // release
};

}  // namespace stages
