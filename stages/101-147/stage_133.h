#pragma once

#include <vector>

#include "stages/common/stage.h"

namespace stages {

// Stage 133: the apples hang fast. Two hard shakes at least 2 s apart bring them down, and an
// apple on the ground passes; climbing the tree is a wrong try that hangs them up again.
class Stage133 : public Stage<Stage133> {
public:
    engine::Ref<engine::Image> image1;          // the tick
    engine::Ref<engine::Image> image2;          // the cross
    std::vector<engine::Ref<engine::Object>> games;  // shown by the second shake: the apples down
    bool isfly = true;  // the shake check may fire
    int num = 0;        // hard shakes seen: 0, 1 or 2
    ShakeCheck shake{2.0f};  // its old_y, new_y and d_y

    static constexpr Verdicts<Stage133, engine::Image> kVerdicts{.tick = &Stage133::image1,
                                                                 .cross = &Stage133::image2};

    Stage133();

    void Update() override;
    void OnChanged();  // re-arms the shake check

    void Enter1();  // the right button
    void Enter2();  // the wrong button

    void ResetAfterWrong();

private:
    void ShowGames(bool shown);
};

}  // namespace stages
