#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 35: five zeros hide on the screen. Four are things in the picture; the fifth is the
// two-digit counter, which counts only while it shows "00". Each zero found shows its mark;
// the confirm button passes once all five show. A tap on the picture beside them is a wrong
// try. Two forms: Sta35 is the stage's scene, Stage35 has a scene of its own.

inline constexpr size_t kStage35Marks = 5;
using Stage35MarkList = std::array<engine::Ref<engine::Object>, kStage35Marks>;

class Sta35 : public Stage<Sta35> {
public:
    engine::Ref<engine::Text> text;    // the counter's display
    int num = 0;                       // the counter
    int number = 0;                    // zeros found
    Stage35MarkList marks;             // the find marks
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> Ron;   // the cross
    engine::Ref<engine::Object> imge;  // while it shows, the counter keeps still (the tick)

    static constexpr Verdicts<Sta35> kVerdicts{
        .tick = &Sta35::yes, .cross = &Sta35::Ron, .wrong = "RongCal", .wrongDelay = 1};

    void JiaJian(int value);           // a counter button: adds its amount
    void Right(engine::Object* mark);  // one of the four zeros in the picture
    void Ling(engine::Object* mark);   // the counter, found only while it shows "00"
    void Rong();                       // beside the zeros
    void Enter();                      // the confirm button

    void ResetAfterWrong();  // the marks hidden and the finds forgotten; the counter stays
};

// The other form: its confirm does nothing until exactly five marks show, and a tap beside the
// zeros counts its wrong try at once.
class Stage35 : public Stage<Stage35> {
public:
    engine::Ref<engine::Text> text;   // the counter's display
    Stage35MarkList marks;            // the find marks
    int num = 0;                      // the counter
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Object> Ron;  // the cross

    static constexpr Verdicts<Stage35> kVerdicts{.tick = &Stage35::yes,
                                                 .cross = &Stage35::Ron,
                                                 .wrong = "RongCal",
                                                 .count = WrongCount::AtOnce};

    void JiaJian(int value);
    void Right(engine::Object* mark);
    void Ling(engine::Object* mark);
    void Rong();
    void Enter();

    void ResetAfterWrong();  // the marks hidden
};

// The scene of the Stage35 form, under its own name.
inline constexpr const char* kStage35Scene = "Scenes/GameStage/35b";
void BuildStage35(engine::Scene& scene);

}  // namespace stages
