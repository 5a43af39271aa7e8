#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 50: a memory game. Twenty cards in ten pairs show for 5 s and turn face down; two
// cards turned at a time stay open when they make a pair; every miss counts down the ten
// allowed, and the tenth is a wrong try that reshuffles the cards and shows them again. All
// pairs open pass.
class Stage50 : public Stage<Stage50> {
public:
    static constexpr int kCards = 20;
    static constexpr int kMisses = 10;
    static constexpr float kPreviewSeconds = 5;

    engine::Ref<engine::Image> image1;  // the face of the open attempt's first card
    bool Lock = true;                   // a card tap is taken
    std::array<engine::Ref<engine::Image>, 2> images;  // the two faces a miss turns down
    int num1 = kMisses;                                // misses left before the reshuffle
    std::array<engine::Ref<engine::Object>, kCards> objs;  // the faces, in layout order
    engine::Ref<engine::Image> image2;  // the tick
    engine::Ref<engine::Image> image3;  // the cross
    engine::Ref<engine::Text> text;     // the misses left
    bool Look = true;                   // a preview starts in the next frame

    static constexpr Verdicts<Stage50, engine::Image> kVerdicts{
        .tick = &Stage50::image2, .cross = &Stage50::image3, .wrongDelay = 1};

    Stage50();
    void Update() override;

    void Entere(engine::Button* button);  // a card, with itself

    void ResetAfterWrong();  // after the tenth miss: a fresh count and a reshuffled board

    // "眼力翻翻看（N次错误将刷新）"
    static std::string MissText(int left);

private:
    void ChongZhi();
    engine::Routine IHide(std::array<engine::Ref<engine::Image>, 2> shown);
    void CheckPass();
    void DaLuan();
    void ShowFaces(bool shown);
    void SwapFaces(int a, int b);
};

}  // namespace stages
