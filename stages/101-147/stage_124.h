#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 124: six buttons hold the numbers 1 to 6, written each in its own way. Tapped in order
// they pass on the sixth, each tap marking its button; a tap out of order marks that button
// too and is a wrong try that clears every mark.
class Stage124 : public Stage<Stage124> {
public:
    static constexpr int kButtons = 6;

    // One per button, index n - 1 for button n; each text's parent is that button's mark.
    std::array<engine::Ref<engine::Text>, kButtons> texts;
    engine::Ref<engine::Object> game1;  // the tick
    engine::Ref<engine::Object> game2;  // the cross
    int number = 1;                     // the button expected next
    bool Lock = true;                   // never cleared

    static constexpr Verdicts<Stage124> kVerdicts{.tick = &Stage124::game1,
                                                  .cross = &Stage124::game2};

    void OnClick(int n);  // button n

    void ResetAfterWrong();

private:
    // Button n's mark; null for a number outside 1..6 or a mark the scene lacks.
    engine::Object* Mark(int n) const;
};

}  // namespace stages
