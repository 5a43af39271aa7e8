#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 20: entering it unlocks stage 21 when 20 is the highest unlocked stage.
class Stage20 : public engine::Component {
public:
    void Start() override;
};

class Stage20Elephant;

// Stage 20's puzzle, on the fridge door: put the elephant into the fridge. The door opens and
// shuts with a tap; the elephant fits in only through the open door, and the stage passes once
// the door is shut on it. Dropped on the shut door, it is a wrong try.
class Stage20Fridge : public Stage<Stage20Fridge> {
public:
    static constexpr const char* kBodyName = "bingxiang";  // the elephant's drop target

    engine::Ref<engine::Object> body;  // the fridge, where the elephant goes in
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    bool open = false;
    bool over = false;  // the door is shut on the elephant

    static constexpr Verdicts<Stage20Fridge> kVerdicts{.tick = &Stage20Fridge::yes,
                                                       .cross = &Stage20Fridge::rong};

    void OnMouseDown() override;  // a tap on the door

    // The elephant released on the fridge: in through the open door, or a wrong try.
    void Drop(Stage20Elephant& elephant);
    bool holdsElephant() const { return holding_; }

private:
    void Swing(bool toOpen);

    bool holding_ = false;
};

// Stage 20's elephant: follows the finger; released anywhere but on the fridge it goes back.
class Stage20Elephant : public engine::Component {
public:
    static constexpr float kInsideScale = 0.55f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<Stage20Fridge> fridge;
    ReturnOnRelease home;
    NamedDropTarget target;
    bool inside = false;  // in the fridge, no longer dragged

    void Start() override { home.Remember(*gameObject()); }
    void OnTriggerEnter2D(engine::Collider2D* other) override { target.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { target.Exit(other); }
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Into the fridge: at its middle, small, behind the door.
    void GoInto(const engine::Object& fridgeBody);

private:
    bool dragging_ = false;
};

}  // namespace stages
