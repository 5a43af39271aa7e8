#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 82: the digit that is 3 more upside down (6, which turned over reads 9), keyed into a
// display and confirmed. Confirming exactly "6" turns the card over and passes; anything else
// is a wrong try that clears the display.
class Stage82 : public Stage<Stage82> {
public:
    static constexpr const char* kAnswer = "6";
    static constexpr float kTurnDelay = 0.5f;

    engine::Ref<engine::Text> text;        // the display
    engine::Ref<engine::Object> yes;       // the tick
    engine::Ref<engine::Object> rong;      // the cross
    engine::Ref<engine::Object> fanzhuan;  // the card turned over, shown at once on the answer
    engine::Ref<engine::Object> shuoming;  // why it is right, shown with the tick

    static constexpr Verdicts<Stage82> kVerdicts{.tick = &Stage82::yes, .cross = &Stage82::rong};

    Stage82();

    void OnEnter(engine::Text* label);  // a digit key, with its label
    void OnEnter1();                    // the clear key
    void OnEnter2();                    // the confirm key

    void ResetAfterWrong();

private:
    void Ente();
};

}  // namespace stages
