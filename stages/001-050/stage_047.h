#pragma once

#include "stages/common/stage.h"

namespace stages {

// Marks the watermelon among stage 47's collider objects; it does nothing else.
class Stage47xigua : public engine::Component {};

// Stage 47, on the watermelon (the piece, with the trigger collider): dragged onto another
// object it snaps there and stays for good. The confirm button then passes, wherever it went;
// the fridge, tapped, passes only with the watermelon inside and is a wrong try otherwise.
class Stage47 : public Stage<Stage47> {
public:
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    bool Lock = true;                   // may be dragged; cleared by the first contact
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Collider2D> col;  // what it snapped to
    ReturnOnRelease vect;                 // where it first ran

    static constexpr Verdicts<Stage47, engine::Image> kVerdicts{.tick = &Stage47::image1,
                                                                .cross = &Stage47::image2};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Qmove();  // drag of the piece
    void End();    // release of the piece
    void ENTee();  // the confirm button
    void Enterr(engine::Button* button);  // the fridge, with itself
};

}  // namespace stages
