#include "stages/001-050/stage_041.h"

namespace stages {

void Stage41::Awake() {
    strs = kBoard;
}

void Stage41::Enter(engine::Text* text) {
    if (!text || text->text.empty()) return;
    str = text->text;
    // With the four slots full the character is lost until the refill.
    if (std::optional<std::string> word = Board().Tap(text)) Judge(*word);
}

void Stage41::Judge(const std::string& word) {
    strs1 = word;
    if (strs1 == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage41::ResetAfterWrong() {
    texts1 = FourSlotBoard::TilesUnder("dfg");
    Board().Reset();
}

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr float kCellStep = 112;
constexpr engine::Vec2 kCellSize{100, 100};
constexpr float kBoardY = -140;
constexpr float kSlotY = 250;
constexpr float kSlotStep = 140;
constexpr engine::Vec2 kSlotSize{120, 120};

void AddSlots(engine::Object* ui, Stage41* stage) {
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddDecoration(ui, "slot" + std::to_string(i + 1), "Stage41/slot", {x, kSlotY})
                ->gameObject();
        stage->texts[static_cast<size_t>(i)] =
            kit::AddText(slot, "Word", "", {}, 64, kit::color::kInk, kSlotSize);
    }
}

// The 24 cells under "dfg", in board order, showing the board's characters.
void AddBoard(engine::Object* ui, Stage41* stage) {
    engine::Object* grid =
        kit::AddGroup(ui, "dfg", {0, kBoardY}, {kColumns * kCellStep, kRows * kCellStep});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        const engine::Vec2 pos{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellStep,
                               ((kRows - 1) / 2.0f - static_cast<float>(row)) * kCellStep};
        engine::Button* cell = kit::AddButton(grid, "cell" + std::to_string(k + 1), "", pos,
                                              kCellSize, "Stage41/cell");
        engine::Text* label = kit::LabelOf(cell);
        label->fontSize = 52;
        cell->onClick.AddListener(stage, &Stage41::Enter, label);
        cells.emplace_back(label);
    }
    FourSlotBoard(std::move(cells), {}, Stage41::kBoard).Refill();
}

void BuildStage41(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage41Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一人得道，下一句是什么？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "依次点下面的字，填满四格", {0, 350}, kit::kSmallSize);

    auto* stage = frame.Add<Stage41>();
    AddSlots(ui, stage);
    AddBoard(ui, stage);

    engine::Object* marks = kit::AddCanvas("Stage41Marks", kit::kOrderMarks);
    stage->yes = kit::AddDecoration(marks, "yes", "Stage/tick", {0, 60});
    stage->no = kit::AddDecoration(marks, "no", "Stage/cross", {0, 60});
    stage->yes->gameObject()->SetActive(false);
    stage->no->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(41, BuildStage41);

}  // namespace stages
