#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 109: two shakes of the phone, at least two seconds apart, shake the apple off the tree;
// the second shake passes. No wrong outcome.
class Stage109 : public Stage<Stage109> {
public:
    static constexpr int kPictures = 3;
    static constexpr float kShake = 1.5f;      // the rise of y that counts as a shake
    static constexpr float kRearmSeconds = 2;  // after the first shake

    std::array<engine::Ref<engine::Object>, kPictures> pictures;
    engine::Ref<engine::Object> yes;  // the tick
    int num = 0;       // shakes counted
    ShakeCheck shake{kShake};  // old_y, new_y and d_y
    bool Lock = true;  // a shake is awaited

    static constexpr Verdicts<Stage109> kVerdicts{.tick = &Stage109::yes, .wrong = nullptr};

    Stage109();
    void Update() override;

private:
    void Swap(int from, int to);
    void OnChanged();
};

}  // namespace stages
