#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 57, on the right item: the reading glasses dragged onto the old man ("daye") snap onto
// him and pass; dropped anywhere else they go back to their start. No wrong outcome.
class Stage57 : public Stage<Stage57> {
public:
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    bool Lock = true;                     // dragging allowed; closed by the pass
    ReturnOnRelease vect;                 // the item's start, taken when it first runs
    engine::Ref<engine::Collider2D> col;  // daye's collider, once the item has touched it
    engine::Ref<engine::Image> image1;    // the tick

    static constexpr Verdicts<Stage57, engine::Image> kVerdicts{
        .tick = &Stage57::image1, .passDelay = 0.8f, .wrong = nullptr};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The drag of any movable item, with that item's button.
    void OnMove(engine::Button* button);
    // The end of the right item's drag.
    void ENd();
};

// On each wrong item: touching daye sends it back to its start at once.
class Sta57 : public engine::Component {
public:
    ReturnOnRelease vect;  // the item's start, taken when it first runs

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace stages
