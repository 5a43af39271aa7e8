#pragma once

#include <array>

#include "stages/common/stage.h"

namespace stages {

// Stage 137: a code lock. The window and the cabinet each show a clue; the fourth digit typed
// judges the code, "5058" passes. A wrong code counts, hides the clues and empties the slots.
class Stage137 : public Stage<Stage137> {
public:
    static constexpr const char* kCode = "5058";

    engine::Ref<engine::Object> game1;   // the window's clue
    engine::Ref<engine::Object> game2;   // the cabinet's clue
    engine::Ref<engine::Object> image1;  // the tick
    engine::Ref<engine::Object> image2;  // the cross
    std::array<engine::Ref<engine::Text>, 4> texts;  // the digit slots, in typing order

    static constexpr Verdicts<Stage137> kVerdicts{.tick = &Stage137::image1,
                                                  .cross = &Stage137::image2};

    void Enter(int num);
    void ClearNum();
    void Clear();
    void guizi();
    void ChuangKu();

    void ResetAfterWrong();
};

}  // namespace stages
