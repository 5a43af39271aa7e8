/*
 * Runs a board on which tapped tiles give up their characters to four answer slots. The
 * constructor cuts the character string into one entry per tile but writes nothing into the texts;
 * Refill does that. From then on the texts themselves hold the state: an empty tile counts as used
 * and an empty slot as free. The caller judges the word that Tap returns and, if it is wrong, has
 * Reset rebuild the board from the stored characters.
 */
#include "shell/mechanics/four_slot_board.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace shell {

namespace {

std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> out;
    if (!engine::utf8::IsValid(text)) {
        engine::log::Error("FourSlotBoard: the board's characters are not UTF-8");
        return out;
    }
    // The text is known to be valid here, so the lead byte gives the character's length and substr
    // can't cut one in half: "成语" has leads 0xE6 at byte 0 and 0xE8 at byte 3, which gives two
    // entries of 3 bytes.
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

FourSlotBoard::FourSlotBoard(std::vector<engine::Ref<engine::Text>> tiles,
                             std::array<engine::Ref<engine::Text>, 4> slots, std::string characters,
                             bool ignoreWhenFull)
    : tiles_(std::move(tiles)),
      slots_(std::move(slots)),
      characters_(SplitCharacters(characters)),
      ignoreWhenFull_(ignoreWhenFull) {
    if (characters_.size() < tiles_.size())
        engine::log::Warn("FourSlotBoard: {} characters for {} tiles; the rest stay empty",
                          characters_.size(), tiles_.size());
}

std::vector<engine::Ref<engine::Text>> FourSlotBoard::TilesUnder(std::string_view boardName) {
    std::vector<engine::Ref<engine::Text>> out;
    engine::Object* board = engine::Find(boardName);
    if (!board) {
        engine::log::Error("FourSlotBoard: no active object named \"{}\"", boardName);
        return out;
    }
    for (engine::Text* t : board->GetComponentsInChildren<engine::Text>(true)) out.emplace_back(t);
    return out;
}

std::optional<std::string> FourSlotBoard::Tap(engine::Text* tile) {
    if (!tile || tile->text.empty()) return std::nullopt;
    engine::Text* last = slots_[3].get();
    if (ignoreWhenFull_ && last && !last->text.empty()) return std::nullopt;
    std::string character = std::move(tile->text);
    // A moved-from string has unspecified contents, so it is clear() that marks the tile as used.
    tile->text.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        engine::Text* slot = slots_[i].get();
        if (!slot || !slot->text.empty()) continue;
        slot->text = std::move(character);
        // With two slots filled, a tap lands at i = 2 and returns nothing; the next lands at i = 3
        // and returns the word, its own character included.
        if (i + 1 < slots_.size()) return std::nullopt;
        std::string word;
        for (const auto& s : slots_)
            if (s) word += s->text;
        return word;
    }
    return std::nullopt;  // every slot was full: the character is lost until a refill
}

void FourSlotBoard::ClearSlots() {
    for (const auto& s : slots_)
        if (s) s->text.clear();
}

void FourSlotBoard::Refill() {
    // With 10 characters for 12 tiles, tiles 10 and 11 are blanked, and Tap then ignores them.
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (engine::Text* t = tiles_[i].get())
            t->text = i < characters_.size() ? characters_[i] : "";
}

void FourSlotBoard::Reset() {
    ClearSlots();
    Refill();
}

}  // namespace shell
