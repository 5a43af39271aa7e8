#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 84, on the key: three doors, the lion behind the one named "3". The key touching door
// "3" opens it and shows the lion, whose tap passes; touching any other door is a wrong try
// (each touch again) that shuts door 3 and puts the key and the board back. The board slides
// sideways and hides the note that tells the door.
class Stage84 : public Stage<Stage84> {
public:
    static constexpr const char* kRightDoor = "3";

    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;  // the pointer at the last frame the key followed it
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Object> yes;     // the tick
    engine::Ref<engine::Object> rong;    // the cross
    engine::Ref<engine::Object> kaimen;  // door 3 open, with the lion
    engine::Vec3 Vec1;                   // the key's start
    engine::Vec3 Vec2;                   // the board's start, taken at its first drag
    engine::Ref<engine::Image> image1;   // the board, once it has been dragged
    bool move = false;                   // the key is held
    PointerDeltaDrag slide{Axis::X};     // the board's drag: `vect3`, `vect4` and `num1`

    static constexpr Verdicts<Stage84> kVerdicts{.tick = &Stage84::yes, .cross = &Stage84::rong};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnMove();                     // press on the key
    void MoveEnd();                    // release of the key
    void Star();                       // the board's drag begins
    void Press(engine::Image* image);  // the board's drag, with the board's image
    void OnClickShizi();               // the lion

    void ResetAfterWrong();
};

}  // namespace stages
