/*
 * Builds a four-slot word board and feeds it characters. AddGridCells makes the cells and hands
 * each button with its label to a bind callback, which is how AddTileGrid attaches the taps before
 * it refills the board with tiles. TapCharacter sends in a character that has no cell of its own,
 * and FindTiles looks the cells up again for a later refill.
 */
#include "stages/common/board_scene.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/utf8.h"
#include "shell/base/scene_kit.h"

namespace stages {

namespace {

constexpr float kCellStep = 112;
constexpr engine::Vec2 kCellSize{100, 100};
constexpr float kCellFont = 52;
constexpr float kSlotStep = 140;
constexpr engine::Vec2 kSlotSize{120, 120};
constexpr float kSlotFont = 64;

}  // namespace

std::array<engine::Ref<engine::Text>, 4> AddAnswerSlots(engine::Object* ui,
                                                        const BoardLayout& layout) {
    std::array<engine::Ref<engine::Text>, 4> texts;
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres the row on x = 0: the slots stand at -210, -70, 70 and 210,
        // which leaves 20 pixels between their edges.
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot = kit::AddDecoration(ui, "slot" + std::to_string(i + 1),
                                                  layout.slotSprite, {x, layout.slotY})
                                   ->gameObject();
        texts[static_cast<size_t>(i)] =
            kit::AddText(slot, "Word", "", {}, kSlotFont, kit::color::kInk, kSlotSize);
    }
    return texts;
}

std::vector<engine::Ref<engine::Text>> AddGridCells(
    engine::Object* ui, const BoardLayout& layout,
    const std::function<void(engine::Button*, engine::Text*)>& bind) {
    const int columns = layout.columns, rows = layout.rows;
    engine::Object* grid = kit::AddGroup(ui, "dfg", {0, layout.gridY},
                                         {static_cast<float>(columns) * kCellStep,
                                          static_cast<float>(rows) * kCellStep});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int k = 0; k < columns * rows; ++k) {
        // Row 0 is the top row. In a 6 by 4 grid, k = 0 stands at (-280, 168), and k = 8 is row 1,
        // column 2, at (-56, 56). Halving in float keeps the half steps that an even count needs.
        const int row = k / columns, column = k % columns;
        const engine::Vec2 pos{
            (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kCellStep,
            (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kCellStep};
        engine::Button* cell = kit::AddButton(grid, "cell" + std::to_string(k + 1), "", pos,
                                              kCellSize, layout.cellSprite);
        engine::Text* label = kit::LabelOf(cell);
        label->fontSize = kCellFont;
        bind(cell, label);
        cells.emplace_back(label);
    }
    return cells;
}

engine::Button* AddPictureButton(engine::Object* ui, const CharacterPicture& picture) {
    return kit::AddImage(ui, picture.name, picture.sprite, picture.pos)
        ->gameObject()
        ->AddComponent<engine::Button>();
}

std::optional<std::string> TapCharacter(shell::FourSlotBoard board, const std::string& character) {
    if (character.empty()) return std::nullopt;
    // The board takes a tile's text; a stand-in tile leaves the picture its character.
    engine::Text given;
    given.text = character;
    return board.Tap(&given);
}

std::vector<engine::Ref<engine::Text>> FindTiles(const std::string& tiles, bool& logged,
                                                 const char* stage) {
    std::vector<engine::Ref<engine::Text>> cells = shell::FourSlotBoard::TilesUnder("dfg");
    // Counts characters rather than bytes, since a cell shows one character. Text that is not
    // valid UTF-8 counts as 0 and so never triggers the warning.
    const size_t characters = engine::utf8::IsValid(tiles) ? engine::utf8::Length(tiles) : 0;
    if (cells.size() < characters && !logged) {
        logged = true;
        engine::log::Warn("{}: the grid \"dfg\" has {} cells for {} characters; the rest are not shown",
                          stage, cells.size(), characters);
    }
    return cells;
}

}  // namespace stages
