#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 106: a bomb with five wires and a clock counting down from one minute. Each cut takes
// 30 seconds off the clock and each tap on the clock adds 5, so the clock must be wound up
// before the wires can all be cut. The clock running out, or a cut it cannot pay for, blows the
// bomb up and everything starts again.
class Stage106 : public Stage<Stage106> {
public:
    static constexpr int kWires = 5;
    static constexpr int kMaxMinutes = 12;

    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    std::array<engine::Ref<engine::Object>, kWires> wires;
    std::array<engine::Ref<engine::Object>, 2> doors;  // the explosion, the defused bomb
    engine::Ref<engine::Object> zhadans;               // the bomb
    engine::Ref<engine::Text> text;                    // the clock
    int num1 = 1;       // the clock's minutes
    int num2 = 0;       // its seconds
    int num = 0;        // wires cut
    bool Lock = false;  // the countdown runs

    static constexpr Verdicts<Stage106, engine::Image> kVerdicts{
        .tick = &Stage106::image1, .cross = &Stage106::image2, .passDelay = 0.5f};

    void Start() override;

    void OnClick();  // a tap on the clock
    void OnClick1();  // taps on wires 1 to 5
    void OnClick2();
    void OnClick3();
    void OnClick4();
    void OnClick5();

    void ResetAfterWrong();

private:
    void Cut(int wire);
    void Panding();
    void Explode();
    void ShowTime();
    void StartCountdown();
    engine::Routine ITime();

    engine::RoutineHandle countdown_;
};

}  // namespace stages
