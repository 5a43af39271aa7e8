/*
 * Builds a word in four slots from tapped characters and judges it once it is complete. A tapped
 * cell goes through Enter to the board helper, while EnterTu puts a given character straight into
 * the slots; both end in Judge. A wrong word leads by way of ResetAfterWrong to StringReset, which
 * looks the cells up again and makes a new board over them. The scene builder has to add the
 * component before the slots and cells, because both are wired to it.
 */
#include "stages/101-147/stage_120.h"

namespace stages {

void Stage120::Awake() {
    strs = kBoard;
    board_.emplace(texts1, texts, strs);
}

// The tapped character is recorded in str even if the board has no room for it. Tap hands back a
// word when there is one to judge; otherwise the tap ends here.
void Stage120::Enter(engine::Text* cell) {
    if (!cell || cell->text.empty()) return;
    str = cell->text;
    if (std::optional<std::string> word = board_->Tap(cell)) Judge(*word);
}

void Stage120::EnterTu(std::string character) {
    if (character.empty()) return;
    str = std::move(character);
    // Looks for the first slot that exists and is still empty, and returns after filling it, so
    // one call places at most one character. With two slots filled, the next character goes to
    // index 2 and nothing is judged; the one after goes to index 3, the last, and the four are
    // joined and judged.
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::Text* slot = texts[i].get();
        if (!slot || !slot->text.empty()) continue;
        slot->text = str;
        if (i + 1 == texts.size()) {
            std::string word;
            for (const auto& s : texts)
                if (s) word += s->text;
            Judge(word);
        }
        return;
    }
}

void Stage120::Judge(const std::string& word) {
    strs1 = word;
    if (strs1 == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

// The slots empty and the board's cells show their characters again, also those taken by the
// wrong word. A board with fewer cells shows what fits, and says so once; cells past the
// characters are left alone.
void Stage120::StringReset() {
    texts1 = FourSlotBoard::TilesUnder("dfg");
    std::vector<engine::Ref<engine::Text>> cells = texts1;
    // The flag keeps this warning to one per component, although StringReset runs again after
    // every wrong word.
    if (cells.size() < kCells && !shortBoardLogged_) {
        shortBoardLogged_ = true;
        engine::log::Warn("Stage120: \"dfg\" holds {} cells for the board's {} characters; the "
                          "last ones are not shown",
                          cells.size(), kCells);
    }
    // Trimmed in the local copy, so texts1 still lists every cell that was found.
    if (cells.size() > kCells) cells.resize(kCells);
    board_.emplace(std::move(cells), texts, strs);
    board_->Reset();
}

namespace {

// Canvas pixels.
constexpr int kColumns = 6;
// Columns times rows has to stay equal to kCells: 6 * 4 = 24.
constexpr int kRows = 4;
constexpr engine::Vec2 kCellSize{100, 100};
constexpr float kCellStep = 110;
constexpr float kBoardY = -200;
constexpr float kSlotY = 180;
constexpr float kSlotStep = 140;

void AddSlots(engine::Object* ui, Stage120* stage) {
    for (size_t i = 0; i < stage->texts.size(); ++i) {
        // Centres the four slots on x = 0: they land at -210, -70, 70 and 210.
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddImage(ui, "slot" + std::to_string(i + 1), "Stage120/slot", {x, kSlotY})
                ->gameObject();
        stage->texts[i] = kit::AddText(slot, "Text", "", {}, kit::kTitleSize, kit::color::kInk,
                                       kit::SpriteSize("Stage120/slot"));
    }
}

// The board "dfg": 24 cells, row by row from the top left, each passing its own text to Enter.
void AddBoard(engine::Object* ui, Stage120* stage) {
    engine::Object* dfg =
        kit::AddGroup(ui, "dfg", {0, kBoardY}, {kColumns * kCellStep, kRows * kCellStep});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Column and row come from the index, the row by integer division, and are centred on the
        // group. Cell 8 is column 2 of row 1, so x = 110 * (2 - 2.5) = -55 and y = 110 * (1.5 - 1)
        // = 55.
        const engine::Vec2 at{kCellStep * (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f),
                              kCellStep * ((kRows - 1) / 2.0f - static_cast<float>(i / kColumns))};
        engine::Button* cell =
            kit::AddButton(dfg, "cell" + std::to_string(i), "", at, kCellSize, "Stage120/cell");
        engine::Text* label = kit::LabelOf(cell);
        label->fontSize = kit::kTitleSize;
        cell->onClick.AddListener(stage, &Stage120::Enter, label);
        cells.emplace_back(label);
    }
    // The labels were created empty. This temporary board, which has no slots, gives them their
    // first characters and is gone at the end of the statement.
    FourSlotBoard(std::move(cells), {}, Stage120::kBoard).Refill();
}

void BuildStage120(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.8f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage120Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "强盗进村后，什么都没剩下", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "用下面的字拼出一个成语", {0, 340}, kit::kBodySize);
    auto* stage = frame.Add<Stage120>();
    AddSlots(ui, stage);
    AddBoard(ui, stage);
}

}  // namespace

QT_REGISTER_STAGE(120, BuildStage120);

}  // namespace stages
