/*
 * Runs a word puzzle in which taps on a grid, or on one character of a map, fill four answer
 * slots. The builder makes the slots and cells and fills the grid once through a temporary board.
 * From then on the stage's own board takes the taps, and a word it returns is judged. A wrong word
 * leads to a refill that looks up the cells again, rebuilds the board and restores the map's
 * character.
 */
#include "stages/051-100/stage_053.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace stages {

// Refill comes first because it writes the plain characters; the loop then swaps the letter for
// its longer form. Doing it the other way round would lose the swap.
void Stage53::ShowTiles(shell::FourSlotBoard& board) {
    board.Refill();
    for (const auto& tile : board.tiles())
        if (tile && tile->text == kLetter) tile->text = kLetterShown;
}

// Enter and EnterTu use board_ without checking it, so it has to be filled before the first tap.
void Stage53::Awake() {
    strs = std::string(kTileString);
    board_.emplace(texts1, texts, strs);
}

void Stage53::Enter(engine::Text* cell) {
    // An empty cell has already been taken, so a second tap on it does nothing.
    if (!cell || cell->text.empty()) return;
    str = cell->text;
    if (std::optional<std::string> word = board_->Tap(cell)) Judge(*word);
}

// Unlike a cell, the map keeps its character while every slot is full.
void Stage53::EnterTu(engine::Text* picture) {
    // An empty picture text means the character is already in use; StringReset gives it back.
    if (!picture || picture->text.empty() || !HasEmptySlot()) return;
    str = picture->text;
    if (std::optional<std::string> word = board_->Tap(picture)) Judge(*word);
}

bool Stage53::HasEmptySlot() const {
    // A null slot does not count as empty, so with no usable slot the map ignores taps.
    return std::any_of(texts.begin(), texts.end(),
                       [](const engine::Ref<engine::Text>& slot) { return slot && slot->text.empty(); });
}

void Stage53::Judge(const std::string& word) {
    strs1 = word;
    if (strs1 == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

// The slots empty and every cell shows its character again, also the cells taken by earlier
// words. A grid with fewer cells than the string shows what fits, and says so once.
void Stage53::StringReset() {
    texts1 = shell::FourSlotBoard::TilesUnder("dfg");
    // Counts characters, not bytes: the 32 characters of kTileString take 94 bytes in UTF-8, which
    // would make a full grid of 32 cells look too short.
    const size_t characters = engine::utf8::Length(strs);
    if (texts1.size() < characters && !shortGridLogged_) {
        shortGridLogged_ = true;
        engine::log::Warn("Stage53: \"dfg\" holds {} cells for the {} characters of the board; "
                          "the last ones are not shown",
                          texts1.size(), characters);
    }
    board_.emplace(texts1, texts, strs);
    board_->ClearSlots();
    ShowTiles(*board_);
    // The map's text is not among the cells under "dfg", so the board's refill does not reach it.
    if (text) text->text = kPictureCharacter;
}

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr engine::Vec2 kCellSize{82, 82};
constexpr float kCellStep = 86;
constexpr std::array<float, 4> kSlotsX{-210, -70, 70, 210};

void BuildStage53(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage53Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "故事里藏着一个成语，拼出来！", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage53>();

    // The map reads 地图; its 图 is the character the player may take.
    engine::Object* map = kit::AddImage(ui, "map", "Stage53/map", {0, 300})->gameObject();
    kit::AddText(map, "di", "地", {-45, 0}, kit::kTitleSize, kit::color::kInk, {90, 90})
        ->raycastTarget = false;
    stage->text = kit::AddText(map, "tu", Stage53::kPictureCharacter, {45, 0}, kit::kTitleSize,
                               kit::color::kInk, {90, 90});
    stage->text->raycastTarget = false;
    map->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage53::EnterTu,
                                                             stage->text.get());

    for (size_t i = 0; i < stage->texts.size(); ++i) {
        engine::Object* slot = kit::AddImage(ui, "slot" + std::to_string(i + 1), "Stage53/slot",
                                             {kSlotsX[i], 150})
                                   ->gameObject();
        stage->texts[i] = kit::AddText(slot, "Text", "", {}, kit::kTitleSize, kit::color::kInk,
                                       kit::SpriteSize("Stage53/slot"));
    }

    // The grid of the story, row by row from the top left.
    engine::Object* dfg = kit::AddGroup(ui, "dfg", {0, -200}, {700, 360});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Centres the grid on its group: cell 0 lies at 86 * (0 - 3.5) = -301 and 86 * (1.5 - 0) =
        // 129, cell 31 at 301 and -129. The row, i / kColumns, is an integer division on purpose.
        const engine::Vec2 at{kCellStep * (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f),
                              kCellStep * ((kRows - 1) / 2.0f - static_cast<float>(i / kColumns))};
        engine::Button* cell =
            kit::AddButton(dfg, "cell" + std::to_string(i), "", at, kCellSize, "Stage53/cell");
        engine::Text* label = kit::LabelOf(cell);
        cell->onClick.AddListener(stage, &Stage53::Enter, label);
        cells.emplace_back(label);
    }
    // This board has no slots and lives only until the builder returns; it is there to write the
    // first characters into the labels.
    shell::FourSlotBoard first(std::move(cells), {}, std::string(Stage53::kTileString));
    Stage53::ShowTiles(first);
}

}  // namespace

QT_REGISTER_STAGE(53, BuildStage53);

}  // namespace stages
