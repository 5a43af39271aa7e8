#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/mechanics/four_slot_board.h"
#include "stages/common/board_scene.h"
#include "stages/common/verdicts.h"

namespace stages {

// A four-character word spelt on the four-slot board: each of the 24 cells gives its character
// once until a wrong word refills the board, pictures (where the stage has them) give theirs as
// often as they are tapped, and only `S::kAnswer` passes. `S` names its tiles `kTiles`, its
// answer, its verdicts (tick `yes`, cross `no`) and `kName` for the log.
template <class S>
class WordBoardStage : public Stage<S> {
public:
    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, left to right
    std::vector<engine::Ref<engine::Text>> texts1;   // the grid's cells, found at each refill
    std::string str;                                 // the character placed last
    std::string str1;                                // unused
    std::string strs;                                // the tiles, one character a cell
    std::string strs1;                               // the word judged last
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    void Awake() override { strs = S::kTiles; }

    // A tap on a grid cell, with that cell's text. With the four slots full the character is
    // lost until the refill.
    void Enter(engine::Text* text) {
        if (!text || text->text.empty()) return;
        str = text->text;
        if (std::optional<std::string> word = Board().Tap(text)) Judge(*word);
    }
    // A tap on a picture, with the character it gives.
    void EnterTu(const std::string& character) {
        if (character.empty()) return;
        str = character;
        if (std::optional<std::string> word = TapCharacter(Board(), str)) Judge(*word);
    }

    // A wrong word empties the slots and refills the grid.
    void ResetAfterWrong() {
        texts1 = FindTiles(strs, shortGridLogged_, S::kName);
        Board().Reset();
    }

private:
    shell::FourSlotBoard Board() const { return shell::FourSlotBoard(texts1, texts, strs); }

    void Judge(const std::string& word) {
        strs1 = word;
        if (strs1 == S::kAnswer) {
            this->PassVerdict();
        } else {
            this->WrongVerdict();
        }
    }

    bool shortGridLogged_ = false;
};

}  // namespace stages
