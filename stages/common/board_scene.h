#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/mechanics/four_slot_board.h"

namespace engine {
class Object;
}

// The scene of a four-slot board stage: four answer slots "slot1" .. "slot4" (each with its
// text "Word"), the grid "dfg" of cells "cell1" .. that show the tiles, and pictures that give
// a character each time they are tapped.
namespace stages {

struct BoardLayout {
    std::string cellSprite;
    std::string slotSprite;
    float gridY = -300;  // canvas pixels, the grid's centre
    float slotY = 40;
    int columns = 6;
    int rows = 4;
};

// The four slots' texts, left to right.
std::array<engine::Ref<engine::Text>, 4> AddAnswerSlots(engine::Object* ui,
                                                        const BoardLayout& layout);

// The grid under "dfg", its cells filled with `tiles` in grid order; a tap on a cell calls
// `enter` of `stage` with that cell's text.
template <class S, class M>
void AddTileGrid(engine::Object* ui, const BoardLayout& layout, const std::string& tiles, S* stage,
                 void (M::*enter)(engine::Text*));

// A picture that gives `character` each time it is tapped (it keeps it).
struct CharacterPicture {
    const char* name;
    const char* sprite;
    engine::Vec2 pos;
    const char* character;
};
template <class S, class M>
void AddCharacterPictures(engine::Object* ui, std::span<const CharacterPicture> pictures, S* stage,
                          void (M::*enterTu)(const std::string&));
engine::Button* AddPictureButton(engine::Object* ui, const CharacterPicture& picture);

// A character from outside the grid (a picture's) into the board's first empty slot; the word
// once the fourth slot fills.
std::optional<std::string> TapCharacter(shell::FourSlotBoard board, const std::string& character);

// The cells under "dfg" found again for a refill; a grid with fewer cells than `tiles` has
// characters is logged once per visit (`logged`), and the board then writes what it holds.
std::vector<engine::Ref<engine::Text>> FindTiles(const std::string& tiles, bool& logged,
                                                 const char* stage);

// ---- the templates

std::vector<engine::Ref<engine::Text>> AddGridCells(
    engine::Object* ui, const BoardLayout& layout,
    const std::function<void(engine::Button*, engine::Text*)>& bind);

template <class S, class M>
void AddTileGrid(engine::Object* ui, const BoardLayout& layout, const std::string& tiles, S* stage,
                 void (M::*enter)(engine::Text*)) {
    auto cells = AddGridCells(ui, layout, [&](engine::Button* cell, engine::Text* label) {
        cell->onClick.AddListener(stage, enter, label);
    });
    shell::FourSlotBoard(std::move(cells), {}, tiles).Refill();
}

template <class S, class M>
void AddCharacterPictures(engine::Object* ui, std::span<const CharacterPicture> pictures, S* stage,
                          void (M::*enterTu)(const std::string&)) {
    for (const CharacterPicture& p : pictures)
        AddPictureButton(ui, p)->onClick.AddListener(stage, enterTu, std::string(p.character));
}

}  // namespace stages
