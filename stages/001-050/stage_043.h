#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 43: spot the nine differences between two pictures. A difference found on either
// picture rings it on both; nine found pass. A tap beside them is a wrong try, and every third
// wrong tap also wipes every ring and the count.
class Stage43 : public Stage<Stage43> {
public:
    static constexpr int kDifferences = 9;
    static constexpr int kTriesBeforeWipe = 3;

    engine::Ref<engine::Image> yes;                // the tick
    engine::Ref<engine::Image> no;                 // the cross
    int num = 0;                                   // differences found
    int num1 = 0;                                  // wrong taps since the last wipe
    std::vector<engine::Ref<engine::Image>> obj1;  // the rings of "Button", found at each use
    std::vector<engine::Ref<engine::Image>> obj2;  // the rings of "Button1", in the same order

    static constexpr Verdicts<Stage43, engine::Image> kVerdicts{.tick = &Stage43::yes,
                                                                .cross = &Stage43::no};

    // A tap on a difference, with its ring.
    void Enter1(engine::Image* image);
    // A tap beside the differences.
    void Enter();

private:
    void FindRings();
};

}  // namespace stages
