#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 129: three pens, yellow, red and blue; red and blue held together give purple. The
// banana coloured yellow, the grapes purple and the apple red pass (three right colourings,
// repeats included); a fruit tapped with another colour is a wrong try that wipes the fruit.
class Stage129 : public Stage<Stage129> {
public:
    enum Colour { kYellow = 0, kPurple = 1, kRed = 2, kBlue = 3 };
    static constexpr int kFruits = 3;

    int num = kYellow;  // the current colour
    int num1 = 0;       // 1 while a red or blue button is held (one flag for both)
    std::array<engine::Ref<engine::Object>, 4> Pen;  // one shown: the current colour
    std::array<engine::Ref<engine::Object>, kFruits> Fruit;  // coloured banana, grapes, apple
    int num2 = 0;  // right colourings since the last wrong try
    engine::Ref<engine::Object> image1;  // the tick
    engine::Ref<engine::Object> image2;  // the cross

    static constexpr Verdicts<Stage129> kVerdicts{.tick = &Stage129::image1,
                                                  .cross = &Stage129::image2};

    void Huang();  // press of the yellow button
    void Hong();   // press of the red button
    void Lan();    // press of the blue button
    void OnEnd();  // release of the red or blue button

    void XiangJiao();  // the banana
    void PuTao();      // the grapes
    void PingGuo();    // the apple

    void ResetAfterWrong();

private:
    void ShowPen(int colour);
    void Paint(int fruit, int needed);
    void PanDing();
};

}  // namespace stages
