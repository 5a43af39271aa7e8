#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 41: "一人得道" and then? Tapped characters of the 24 on the board fill four slots; only
// "鸡犬升天" passes, any other word is a wrong try that empties the slots and refills the board.
class Stage41 : public Stage<Stage41> {
public:
    static constexpr const char* kBoard = "鸡云飞天狗上跳白不宁仙升最别非打蛋急墙犬吠鸣盗高";
    static constexpr const char* kAnswer = "鸡犬升天";

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, in order
    std::vector<engine::Ref<engine::Text>> texts1;   // the board's cells, found at each refill
    std::string str;                                 // the character taken last
    std::string str1;                                // unused
    std::string strs;                                // the board, one character a cell
    std::string strs1;                               // the word judged last
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    static constexpr Verdicts<Stage41, engine::Image> kVerdicts{.tick = &Stage41::yes,
                                                                .cross = &Stage41::no};

    void Awake() override;
    // A tap on a board cell, with that cell's text.
    void Enter(engine::Text* text);

    void ResetAfterWrong();

private:
    FourSlotBoard Board() const { return FourSlotBoard(texts1, texts, strs); }
    void Judge(const std::string& word);
};

}  // namespace stages
