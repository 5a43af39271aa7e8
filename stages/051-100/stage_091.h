#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 91, on the sun: dropped on the ice block it melts it and goes, uncovering the fish
// (`game3`), whose tap passes; let go anywhere else it is a wrong try and the sun goes home.
class Stage91 : public Stage<Stage91> {
public:
    engine::Ref<engine::Object> yes;    // the tick
    engine::Ref<engine::Object> no;     // the cross
    engine::Ref<engine::Object> game3;  // the thawed fish
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect;                  // the sun's start position
    NamedDropTarget col;                // the latest contact
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;

    static constexpr Verdicts<Stage91> kVerdicts{.tick = &Stage91::yes, .cross = &Stage91::no};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // each drag event
    void ENMove();   // the end of the drag
    void OnClick();  // a tap on the fish

    void ResetAfterWrong();
};

}  // namespace stages
