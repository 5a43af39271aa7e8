/*
 * Runs a word puzzle in which tapped tiles fill four slots and each full word is judged against
 * the idiom list. Enter passes a tap to the FourSlotBoard and calls Judge when a word comes back;
 * Judge either counts it and clears the slots later, or gives the wrong verdict. The builder fills
 * the cells the first time, and ResetAfterWrong finds them again by the group name "dfg".
 */
#include "stages/001-050/stage_038.h"

#include <algorithm>

namespace stages {

namespace {

constexpr int kIdiomCount = static_cast<int>(Stage38::kIdioms.size());
constexpr float kClearDelay = 0.5f;  // a found idiom stays in the slots this long

}  // namespace

Stage38::Stage38() {
    RegisterMethod("Clear", &Stage38::Clear);
}

void Stage38::Awake() {
    strs = kBoard;
    board_.emplace(texts1, texts, strs, /*ignoreWhenFull=*/true);
}

void Stage38::Enter(engine::Text* text) {
    if (!board_ || !text) return;
    // The tile's text is compared before and after the tap: only a change shows that the board
    // took the character, and only then is str updated.
    const std::string character = text->text;
    const std::optional<std::string> word = board_->Tap(text);
    if (text->text != character) str = character;
    if (!word) return;
    strs1 = *word;
    Judge();
}

// Counts without noting which idioms were found. That is enough because each idiom has a character
// that occurs once on the board, such as 皆 in 草木皆兵, and found characters stay taken.
void Stage38::Judge() {
    const bool found = std::find(kIdioms.begin(), kIdioms.end(), strs1) != kIdioms.end();
    if (!found) {
        // The refill gives back the characters of earlier idioms too, so their count must go with
        // them.
        num = 0;
        WrongVerdict();
        return;
    }
    Invoke("Clear", kClearDelay);
    str1.clear();
    num += 1;
    if (num == kIdiomCount) PassVerdict();
}

void Stage38::Clear() {
    if (board_) board_->ClearSlots();
}

void Stage38::ResetAfterWrong() {
    // The name must stay the same as that of the group made in AddBoard, or no tiles are found to
    // refill.
    texts1 = FourSlotBoard::TilesUnder("dfg");
    board_.emplace(texts1, texts, strs, /*ignoreWhenFull=*/true);
    board_->Reset();
}

namespace {

// Canvas pixels.
constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr float kCellStep = 88;
constexpr engine::Vec2 kCellSize{82, 82};
constexpr float kBoardY = -130;
constexpr float kSlotY = 300;
constexpr float kSlotStep = 135;
constexpr engine::Vec2 kSlotSize{120, 120};

void AddSlots(engine::Object* ui, Stage38* stage) {
    for (size_t i = 0; i < stage->texts.size(); ++i) {
        // Centres the four slots on x 0: -202.5, -67.5, 67.5 and 202.5.
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddImage(ui, "Slot" + std::to_string(i + 1), "Stage38/slot", {x, kSlotY})
                ->gameObject();
        stage->texts[i] = kit::AddText(slot, "Word", "", {}, 72, kit::color::kInk, kSlotSize);
    }
}

// The board "dfg": forty cells, row by row, each a button passing its own text to Enter.
void AddBoard(engine::Object* ui, Stage38* stage) {
    engine::Object* board =
        kit::AddGroup(ui, "dfg", {0, kBoardY}, {kColumns * kCellStep, kRows * kCellStep});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        // Centres the grid on its group, with row 0 at the top: cell 0 is at (-308, 176) and cell
        // 39 at (308, -176).
        const engine::Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellStep,
                              ((kRows - 1) / 2.0f - static_cast<float>(row)) * kCellStep};
        engine::Button* cell = kit::AddButton(board, "Cell" + std::to_string(k + 1), "", at,
                                              kCellSize, "Stage38/cell");
        engine::Text* label = kit::LabelOf(cell);
        label->fontSize = 48;
        cell->onClick.AddListener(stage, &Stage38::Enter, label);
        cells.emplace_back(label);
    }
    FourSlotBoard(std::move(cells), {}, Stage38::kBoard).Refill();
}

void BuildStage38(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.65f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage38Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "点字拼出藏着的十个成语！", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage38>();
    AddSlots(ui, stage);
    AddBoard(ui, stage);
}

}  // namespace

QT_REGISTER_STAGE(38, BuildStage38);

}  // namespace stages
