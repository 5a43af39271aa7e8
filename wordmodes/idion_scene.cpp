/*
 * Builds the idiom board's canvas from code: the driver, the board component, a line of
 * instructions, slots, tiles and verdict marks. The board component is made before the slots and
 * tiles because both builders take a pointer to it, one to store the slot texts and the other to
 * wire the taps. Sprite names are registered first, ahead of the images that use them.
 */
#include "wordmodes/idion_scene.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "wordmodes/idion_main.h"
#include "wordmodes/idion_tool.h"
#include "wordmodes/word_sprites.h"

namespace wordmodes {

namespace {

constexpr int kColumns = 8;
// The step exceeds the tile size by 6, which is the gap between neighbours.
constexpr float kTileStep = 86;
constexpr engine::Vec2 kTileSize{80, 80};
constexpr float kBoardY = -110;
constexpr float kSlotY = 330;
constexpr float kSlotStep = 135;
constexpr engine::Vec2 kSlotSize{120, 120};
constexpr engine::Vec2 kMarkPosition{0, 195};

void BuildSlots(engine::Object* root, IdionMain* board) {
    for (int i = 0; i < 4; ++i) {
        // Centres the row on x = 0: slots land at -202.5, -67.5, 67.5 and 202.5.
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddImage(root, "Slot" + std::to_string(i + 1), "Word/slot", {x, kSlotY}, kSlotSize)
                ->gameObject();
        board->texts[static_cast<size_t>(i)] =
            kit::AddText(slot, "Word", "", {}, 72, kit::color::kInk, kSlotSize);
    }
}

void BuildTiles(engine::Object* root, IdionMain* board) {
    engine::Object* grid =
        kit::AddGroup(root, "dfg", {0, kBoardY}, {kColumns * kTileStep, 5 * kTileStep});
    const int rows = IdionMain::kTiles / kColumns;
    for (int k = 0; k < IdionMain::kTiles; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        // Forty tiles make five rows, filled left to right from the top. Tile k = 13 is row 1,
        // column 5, so x = 1.5 * 86 = 129 and y = (2 - 1) * 86 = 86.
        engine::Vec2 pos{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kTileStep,
                         ((rows - 1) / 2.0f - static_cast<float>(row)) * kTileStep};
        engine::Button* tile =
            kit::AddButton(grid, "Tile" + std::to_string(k + 1), "", pos, kTileSize, "Word/tile");
        engine::Text* label = kit::LabelOf(tile);
        label->fontSize = 48;
        // The label travels with the listener, so one handler can tell which tile was tapped.
        tile->onClick.AddListener(board, &IdionMain::Enter, label);
    }
}

engine::Image* AddMark(engine::Object* root, const std::string& name, const std::string& sprite) {
    engine::Image* mark = kit::AddImage(root, name, sprite, kMarkPosition, {100, 100});
    // Keeps the mark from catching taps meant for what lies beneath it.
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    return mark;
}

}  // namespace

void BuildIdionScene(engine::Scene& /*scene*/) {
    RegisterWordSprites();
    engine::Object* canvas = kit::AddCanvas("Canvas", kit::kOrderStageUI);
    canvas->AddComponent<IdionTool>();
    engine::Object* root = kit::AddGroup(canvas, "IdionMain");
    auto* board = root->AddComponent<IdionMain>();
    kit::AddText(root, "Tip", "依次点字拼出成语，找齐十个就过关", {0, 440}, kit::kSmallSize);
    BuildSlots(root, board);
    BuildTiles(root, board);
    // Over the tiles, so that a verdict popping from the middle of the screen shows on top.
    board->yes = AddMark(root, "yes", "Word/right");
    board->no = AddMark(root, "no", "Word/wrong");
}

}  // namespace wordmodes
