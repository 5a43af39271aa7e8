#pragma once

#include <optional>
#include <string_view>

#include "stages/common/stage.h"

namespace stages {

// Stage 53: the idiom of Jing Ke's story on a four-slot board. 穷, 匕 and 见 lie in the grid of
// the story's characters, 图 only on the map above it; "图穷匕见" passes, any other word is a
// wrong try that refills the board.
class Stage53 : public Stage<Stage53> {
public:
    static constexpr const char* kAnswer = "图穷匕见";
    static constexpr const char* kPictureCharacter = "图";
    // One character a cell, in cell order. The letter T is shown (and taken) as "TM".
    static constexpr std::string_view kTileString =
        "燕太子丹见面送上匕首荆轲刺秦王前T真是又累又穷连回家的路费都没有";
    static constexpr const char* kLetter = "T";
    static constexpr const char* kLetterShown = "TM";

    std::array<engine::Ref<engine::Text>, 4> texts;  // the answer slots, left to right
    std::vector<engine::Ref<engine::Text>> texts1;   // the grid's cells, found at each refill
    std::string str;                                 // the character being placed
    std::string str1;                                // unused
    std::string strs;                                // the tile string
    std::string strs1;                               // the four slots joined, as judged
    engine::Ref<engine::Text> text;                  // the character on the map
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    static constexpr Verdicts<Stage53, engine::Image> kVerdicts{.tick = &Stage53::yes,
                                                                .cross = &Stage53::no};

    void Awake() override;

    void Enter(engine::Text* cell);       // a grid cell, with its text
    void EnterTu(engine::Text* picture);  // the map, with `text`

    void ResetAfterWrong() { StringReset(); }

    // Writes the board's characters into its tiles, the letter shown as kLetterShown.
    static void ShowTiles(shell::FourSlotBoard& board);

private:
    bool HasEmptySlot() const;
    void Judge(const std::string& word);
    void StringReset();

    std::optional<shell::FourSlotBoard> board_;
    bool shortGridLogged_ = false;
};

}  // namespace stages
