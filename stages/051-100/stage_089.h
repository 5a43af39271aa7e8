#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 89, on the number card: the card dragged onto a gap of the row "_ 2 _ 4 _" drops into
// it. A tap on a gap that holds the card passes and one on an empty gap fails; a tap on the
// card passes in the gap named "1" and fails in any other.
class Stage89 : public Stage<Stage89> {
public:
    static constexpr const char* kRightSlot = "1";

    NamedDropTarget col;     // the slot whose contact began last; cleared when any contact ends
    ReturnOnRelease vector;  // where the card starts
    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross

    static constexpr Verdicts<Stage89> kVerdicts{.tick = &Stage89::yes, .cross = &Stage89::rong};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMove();                    // a drag of the card
    void MoveEnd();                   // the end of that drag
    void Clike(engine::Image* slot);  // a tap on a slot
    void Clike1();                    // a tap on the card

    void ResetAfterWrong();

private:
    bool InSlot(const engine::Collider2D* slot) const;
    bool StillOver(const engine::Collider2D* slot) const;
};

}  // namespace stages
