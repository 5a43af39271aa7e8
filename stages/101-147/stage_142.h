#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 142: five knocks on the door open it and pass; a tap on the sleeping dog wakes it,
// which loses the knocks and is a wrong try half a second later.
class Stage142 : public Stage<Stage142> {
public:
    static constexpr int kTaps = 5;

    engine::Ref<engine::Object> image1;  // the dog asleep
    engine::Ref<engine::Object> image2;  // the dog awake
    engine::Ref<engine::Object> yes;     // the tick
    engine::Ref<engine::Object> no;      // the cross
    engine::Ref<engine::Object> b1;      // the closed door, hidden on the pass
    engine::Ref<engine::Object> b2;      // the open door, shown on the pass
    int num = 0;                         // knocks on the door
    bool Lock = false;                   // input is accepted (set when the stage first runs)

    static constexpr Verdicts<Stage142> kVerdicts{
        .tick = &Stage142::yes, .cross = &Stage142::no, .count = WrongCount::Never};

    Stage142();
    void Start() override;
    void Enter1();  // a tap on the dog
    void Enter2();  // a knock on the door
    void ResetAfterWrong();

private:
    void Enter();  // the cross, half a second after the dog woke
};

}  // namespace stages
