#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 90, on the boxes piled in front of the hidden lift: they follow the finger and do
// nothing else.
class Stage90 : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    void OnMove();  // each drag event
};

// Stage 90, on the boy: carried into a lift door he stays in it; in the working lift "1" he
// can no longer be carried off, and a tap on him calls the lift and passes. No wrong outcome.
class Stage90Main : public Stage<Stage90Main> {
public:
    static constexpr const char* kWorkingLift = "1";

    NamedDropTarget col;                 // the door touched last
    engine::Ref<engine::Object> image;   // the tick
    engine::Ref<engine::Object> dianti;  // the lift going up, shown with the pass
    bool Lock = false;                   // held, following the finger
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage90Main> kVerdicts{
        .tick = &Stage90Main::image, .passDelay = 0.5f, .wrong = nullptr};

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();     // the press
    void OnMoveEnd();  // the release
    void Click();      // a tap

private:
    bool InWorkingLift() const;
};

}  // namespace stages
