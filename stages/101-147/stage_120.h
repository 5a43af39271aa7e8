#pragma once

#include <optional>
#include <string_view>

#include "stages/common/stage.h"

namespace stages {

// Stage 120: an idiom on a four-slot board of 24 characters; "鸡犬不留" passes, any other word
// is a wrong try that empties the slots and refills the board.
class Stage120 : public Stage<Stage120> {
public:
    static constexpr const char* kBoard = "鸭天成鸣蚀鸡米哭不贼摸升犬走打把偷空嚎棒狗猫留盗";
    static constexpr size_t kCells = 24;
    static constexpr const char* kAnswer = "鸡犬不留";

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, in order
    std::vector<engine::Ref<engine::Text>> texts1;   // the board's cells, found at each refill
    std::string str;                                 // the character being placed
    std::string str1;                                // unused
    std::string strs;                                // the board's characters
    std::string strs1;                               // the four slots joined, as judged
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    static constexpr Verdicts<Stage120, engine::Image> kVerdicts{.tick = &Stage120::yes,
                                                                 .cross = &Stage120::no};

    void Awake() override;

    // A cell, with its own text: its character goes into the first empty slot, and is lost
    // when every slot is full.
    void Enter(engine::Text* cell);
    // A fixed character into the first empty slot; nothing when every slot is full.
    void EnterTu(std::string character);

    void ResetAfterWrong() { StringReset(); }

private:
    void Judge(const std::string& word);
    void StringReset();

    std::optional<FourSlotBoard> board_;
    bool shortBoardLogged_ = false;
};

}  // namespace stages
