#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 101: the button hops to the other place whenever it is pressed. Holding the first press
// down and pressing the button where it hopped to, with a second finger, catches it and passes.
// One shared counter says a press is held; there is no wrong outcome.
class Stage101 : public Stage<Stage101> {
public:
    static constexpr float kHopSeconds = 0.1f;
    static constexpr float kHiddenY = 10;  // local y, canvas pixels: where a button hides
    static constexpr float kShownY = 30;   // and where it rests once it hopped into view

    std::array<engine::Ref<engine::Object>, 2> buttons;       // the two buttons' pictures
    std::array<engine::Ref<engine::Object>, 2> replacements;  // shown instead at the pass
    engine::Ref<engine::Object> iamge;                        // the tick
    int num = 0;       // 1 from a press until a release
    bool Lock = true;  // open until the pass

    static constexpr Verdicts<Stage101> kVerdicts{.tick = &Stage101::iamge, .wrong = nullptr};

    void Enter1();    // press on the first button
    void Enter2();    // press on the second button
    void EnterEnd();  // the release of a press on either

private:
    // A press on button `pressed`: a first press hops it over to the other one, a press while
    // another is held catches it.
    void Enter(size_t pressed, size_t other);
};

}  // namespace stages
