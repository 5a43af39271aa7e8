#pragma once

#include <optional>

#include "stages/common/stage.h"

namespace stages {

// Stage 38: forty characters hide ten four-character idioms. Tapped characters fill four
// slots; a found idiom clears the slots and its characters stay taken, a wrong word puts every
// character back and the count starts again; the tenth idiom passes.
class Stage38 : public Stage<Stage38> {
public:
    static constexpr const char* kBoard =
        "为熏皆草目木草仙分借箭靡马心所闻过起向乐海没鸡犬披没木入人助耳船声兵色八三染肺舞";
    static constexpr std::array<const char*, 10> kIdioms{
        "草木皆兵", "入木三分", "草船借箭", "闻鸡起舞", "八仙过海",
        "所向披靡", "助人为乐", "耳熏目染", "没心没肺", "声色犬马"};

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, in order
    std::vector<engine::Ref<engine::Text>> texts1;   // the board's cells, found at a refill
    std::string str;    // the character last taken from the board
    std::string str1;   // emptied after each idiom found
    std::string strs;   // the board's forty characters
    std::string strs1;  // the word judged last
    int num = 0;        // idioms found since the last refill
    engine::Ref<engine::Image> yes;  // the tick
    engine::Ref<engine::Image> no;   // the cross

    static constexpr Verdicts<Stage38, engine::Image> kVerdicts{
        .tick = &Stage38::yes, .cross = &Stage38::no, .wrongDelay = 1};

    Stage38();
    void Awake() override;

    // A tap on a board cell, with that cell's text.
    void Enter(engine::Text* text);

    // After a wrong word: the slots empty and the whole board is refilled.
    void ResetAfterWrong();

private:
    void Judge();
    void Clear();

    std::optional<FourSlotBoard> board_;
};

}  // namespace stages
