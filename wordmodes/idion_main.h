#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "shell/mechanics/four_slot_board.h"
#include "wordmodes/idion_tool.h"
#include "wordmodes/word_checks.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace wordmodes {

// The idiom board: forty tiles under "dfg" holding the shuffled characters of ten idioms, and
// four answer slots. A word that is one of the ten counts and leaves its tiles empty; a wrong
// word brings every tile back and the count to 0; ten right words in a row pass the board.
class IdionMain : public engine::Component {
public:
    static constexpr int kTiles = IdionTool::kIdioms * kIdiomLength;
    static constexpr float kClearDelay = 0.5f;  // "Clear" empties the slots after a right word
    static constexpr float kWrongDelay = 1.0f;  // "Rong" brings the board back
    static constexpr float kPassDelay = 1.0f;   // "Succed" opens the pass dialog

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots
    std::vector<engine::Ref<engine::Text>> texts1;   // the tiles, found under "dfg"
    IdionTool::Idioms Answer;                        // the board's idioms
    std::string strs;                                // the board: tile k shows character k
    std::string strsLuan;                            // the ten idioms joined, before shuffling
    std::string str;                                 // the character tapped last
    std::string strs1;                               // the word in the slots, as judged
    int num = 0;                                     // right words in a row
    bool Lock = false;                               // the word just judged matched
    engine::Ref<engine::Image> yes, no;
    bool Lock1 = true;  // the board is still to be made
    engine::Ref<IdionTool> idionTool;

    IdionMain();

    void Start() override;
    void Update() override;

    // A tap on a tile, with that tile's text.
    void Enter(engine::Text* text);

private:
    void MakeBoard();
    void Judge(const std::string& word);
    void Clear();
    void Rong();
    void Succed();

    std::optional<shell::FourSlotBoard> board_;
};

}  // namespace wordmodes
