#pragma once

#include <string>

#include "stages/common/stage.h"

namespace stages {

// Stage 83: ten birds on a tree, one shot: how many are left? None, the others fly off. A
// two-digit counter from 01 with up and down keys (00 to 99); confirming 00 passes, any other
// value is a wrong try that sets the counter back to 01.
class Stage83 : public Stage<Stage83> {
public:
    static constexpr int kStart = 1;
    static constexpr int kLeast = 0;
    static constexpr int kMost = 99;
    static constexpr int kAnswer = 0;

    engine::Ref<engine::Text> text;    // the display
    int num = kStart;                  // the counter
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross

    static constexpr Verdicts<Stage83> kVerdicts{
        .tick = &Stage83::yes, .cross = &Stage83::rong, .passDelay = 0.5f};

    // The counter as the display shows it: always two digits.
    static std::string Shown(int value);

    void OnEnter1();  // up
    void OnEnter2();  // down
    void OnEnter3();  // confirm
    // Appends a label to the display, leaving the counter alone; the scene binds no key to it.
    void OnEnter(engine::Text* label);

    void ResetAfterWrong();

private:
    void Show();
};

}  // namespace stages
