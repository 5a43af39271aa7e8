#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"

namespace engine {
class Text;
}

namespace shell {

// FourSlotBoard (the form of the tile stages and the idiom board): a grid of character tiles and
// four answer slots. A tapped tile's character moves into the first empty slot; when the fourth
// slot fills, the word is returned for the stage to judge. A wrong word's delayed method calls
// Reset, which empties the slots and writes the stage's characters back into every tile.
class FourSlotBoard {
public:
    // The board: tiles in board order, the four slots, and the characters of a fresh board
    // (UTF-8, one per tile). `ignoreWhenFull`: a tap while the fourth slot holds a character
    // does nothing (stage 38); otherwise it empties the tile and the character is lost until the
    // board is refilled.
    FourSlotBoard(std::vector<engine::Ref<engine::Text>> tiles,
                  std::array<engine::Ref<engine::Text>, 4> slots, std::string characters,
                  bool ignoreWhenFull = false);

    // The tiles of a board: every text under the active object named `boardName` ("dfg"), in
    // hierarchy order.
    static std::vector<engine::Ref<engine::Text>> TilesUnder(std::string_view boardName);

    // A tap on a tile (the handler's argument). The four characters joined in slot order when
    // this tap filled the fourth slot; nothing otherwise.
    std::optional<std::string> Tap(engine::Text* tile);
    // Empties the four slots.
    void ClearSlots();
    // Writes character i into tile i, for every tile.
    void Refill();
    // After a wrong word: ClearSlots, then Refill.
    void Reset();

    const std::vector<engine::Ref<engine::Text>>& tiles() const { return tiles_; }
    const std::array<engine::Ref<engine::Text>, 4>& slots() const { return slots_; }

private:
    std::vector<engine::Ref<engine::Text>> tiles_;
    std::array<engine::Ref<engine::Text>, 4> slots_;
    std::vector<std::string> characters_;
    bool ignoreWhenFull_;
};

}  // namespace shell
