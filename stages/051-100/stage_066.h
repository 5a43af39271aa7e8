#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 66: thirty apples are wanted and the tree holds twelve. Each apple is picked with a
// tap; once the tree is bare (twelve owned), each tap on the tree itself gives one more, and
// the tap that makes thirty passes. Picking alone never passes; there is no wrong outcome.
class Stage66 : public Stage<Stage66> {
public:
    static constexpr int kWanted = 30;
    static constexpr int kSpecialFrom = 12;

    engine::Ref<engine::Text> text;     // "已拥有<num>/ 30"
    int num = 0;                        // apples owned
    engine::Ref<engine::Image> image1;  // the tick

    static constexpr Verdicts<Stage66, engine::Image> kVerdicts{
        .tick = &Stage66::image1, .passDelay = 0.5f, .wrong = nullptr};

    void Enterr2(engine::Button* button);  // an apple, bound with its own button
    void Enterr1();                        // the tree

    static std::string Owned(int count);

private:
    void ShowCount();
};

}  // namespace stages
