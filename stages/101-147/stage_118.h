#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 118: the safe's two-digit code is the number of fingers on a hand, 05; the picker
// starts at 01, and a wrong code is a wrong try that sets it back to 01.
class Stage118 : public Stage<Stage118> {
public:
    static constexpr int kCode = 5;
    static constexpr int kFirst = 1;
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 99;

    engine::Ref<engine::Text> text;     // the number shown
    engine::Ref<engine::Object> game1;  // the tick
    engine::Ref<engine::Object> game2;  // the cross
    int num = kFirst;                   // the number, 0 to 99

    static constexpr Verdicts<Stage118> kVerdicts{.tick = &Stage118::game1,
                                                  .cross = &Stage118::game2};

    void OnClick1();  // plus
    void OnClick2();  // minus
    void OnClick();   // confirm

    // The picker back at 01.
    void ResetAfterWrong();

private:
    void ChuLi();  // shows num as two digits
};

}  // namespace stages
