#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 67: eight immortals crossing the sea, spelt on a four-slot board. The pictures give
// their characters as often as they are tapped, the 24 cells once each until a wrong word
// refills them; only "八仙过海" passes.
class Stage67 : public Stage<Stage67> {
public:
    static constexpr const char* kTiles = "海蓝波汹船剑涛求显过刻入木舟过人面珑各神八通仙亮";
    static constexpr const char* kAnswer = "八仙过海";

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, left to right
    std::vector<engine::Ref<engine::Text>> texts1;   // the grid's cells, found at each refill
    std::string str;                                 // the character placed last
    std::string str1;                                // unused
    std::string strs;                                // the tiles, one character a cell
    std::string strs1;                               // the word judged last
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    static constexpr Verdicts<Stage67, engine::Image> kVerdicts{
        .tick = &Stage67::yes, .cross = &Stage67::no, .wrongDelay = 1.0f};

    void Awake() override;
    // A tap on a grid cell, with that cell's text.
    void Enter(engine::Text* text);
    // A tap on a picture, with the character it gives.
    void EnterTu(const std::string& character);

    void ResetAfterWrong() { StringReset(); }

private:
    FourSlotBoard Board() const { return FourSlotBoard(texts1, texts, strs); }
    void Judge(const std::string& word);
    void StringReset();

    bool shortGridLogged_ = false;
};

}  // namespace stages
