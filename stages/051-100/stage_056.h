#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 56: a picture puzzle spelt on a four-slot board. A huge gall, a bag and the sky read
// "胆大包天"; the pictures give their characters as often as they are tapped, the 24 cells
// once each until a wrong word refills them.
class Stage56 : public Stage<Stage56> {
public:
    static constexpr const char* kTiles = "月布一手下黑蛇长胆包日天大遮蔽云蓝白心明肠眼蝎亮";
    static constexpr const char* kAnswer = "胆大包天";

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, left to right
    std::vector<engine::Ref<engine::Text>> texts1;   // the grid's cells, found at each refill
    std::string str;                                 // the character placed last
    std::string str1;                                // unused
    std::string strs;                                // the tiles, one character a cell
    std::string strs1;                               // the word judged last
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    static constexpr Verdicts<Stage56, engine::Image> kVerdicts{.tick = &Stage56::yes,
                                                                .cross = &Stage56::no};

    void Awake() override;
    // A tap on a grid cell, with that cell's text.
    void Enter(engine::Text* text);
    // A tap on a picture, with the character it gives.
    void EnterTu(const std::string& character);

    void ResetAfterWrong() { StringReset(); }

private:
    shell::FourSlotBoard Board() const { return shell::FourSlotBoard(texts1, texts, strs); }
    void Judge(const std::string& word);
    void StringReset();

    bool shortGridLogged_ = false;
};

}  // namespace stages
