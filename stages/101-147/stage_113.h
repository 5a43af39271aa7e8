#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 113: a hard shake drops the apple from the tree into the basket, for good. "好了" then
// passes; before the shake it is a wrong try. "摘苹果" is always a wrong try.
class Stage113 : public Stage<Stage113> {
public:
    static constexpr float kFallSeconds = 0.7f;   // falling before it lands in the basket
    static constexpr float kPickDelay = 0.5f;     // the wrong try of "摘苹果"

    engine::Ref<engine::Object> game1;  // the apple, with a 2D body
    engine::Ref<engine::Object> game2;  // the basket it drops into
    engine::Ref<engine::Object> game3;  // the tick
    engine::Ref<engine::Object> game4;  // the cross
    int num = 0;                        // 1 once shaken
    ShakeCheck shake{2.0f};             // old_y, new_y, d_y
    float max_y = 0;                    // never used
    float min_y = 0;                    // never used
    bool Lock = true;                   // the shake is awaited

    static constexpr Verdicts<Stage113> kVerdicts{.tick = &Stage113::game3,
                                                  .cross = &Stage113::game4};

    Stage113();
    void Update() override;

    void OnClick1();  // "摘苹果": always wrong
    void OnClick2();  // "好了": right once the apple is down

private:
    void Onsprit();
};

}  // namespace stages
