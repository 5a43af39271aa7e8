#pragma once

#include "stages/common/stage.h"

namespace stages {

// The next of stage 28's four slots to fill, kept for the whole process.
struct Stage28_moudel {
    static inline int ClickNum = 0;  // 0 to 3; 4 when all are filled
    static void Reset() { ClickNum = 0; }
};

// Stage 28: the time typed into four digit slots (hour tens, hour units, minute tens, minute
// units) is confirmed against the phone's clock: the time now passes, any other is a wrong
// try that empties the slots. A decoy clock spins beside them.
class Stage28 : public Stage<Stage28> {
public:
    static constexpr int kSlots = 4;

    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;  // the slots; each shows its digit in
                                                         // the Text of its first child
    engine::Ref<engine::Object> obj5;  // the tick
    engine::Ref<engine::Object> obj6;  // the cross

    static constexpr Verdicts<Stage28> kVerdicts{.tick = &Stage28::obj5,
                                                 .cross = &Stage28::obj6,
                                                 .pass = "Succes",
                                                 .wrong = "Closer"};

    void Start() override;
    void OnSure();    // the confirm button
    void OnRemove();  // the clear button: every slot back to "0"

    void AfterPass() { Stage28_moudel::Reset(); }
    void ResetAfterWrong();
};

// On each digit button, named by its digit: a tap writes the digit into the next slot.
class Stage28_Comment : public engine::Component {
public:
    engine::Ref<engine::Button> btn;  // its own button, taken when it first runs
    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;  // the same four slots

    void Start() override;
    void BtnOnClick();
};

// The decoy clock, turning far too fast.
class Stage28_Time : public engine::Component {
public:
    static constexpr float kHourTurn = -5;     // degrees per second
    static constexpr float kMinuteTurn = -60;

    engine::Ref<engine::Object> fen;  // the minute hand
    engine::Ref<engine::Object> shi;  // the hour hand

    void Update() override;
};

}  // namespace stages
