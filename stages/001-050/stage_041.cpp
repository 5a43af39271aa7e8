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

const BoardLayout kLayout{.cellSprite = "Stage41/cell",
                          .slotSprite = "Stage41/slot",
                          .gridY = -140,
                          .slotY = 250};

void BuildStage41(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage41Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一人得道，下一句是什么？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "依次点下面的字，填满四格", {0, 350}, kit::kSmallSize);

    auto* stage = frame.Add<Stage41>();
    stage->texts = AddAnswerSlots(ui, kLayout);
    AddTileGrid(ui, kLayout, Stage41::kBoard, stage, &Stage41::Enter);
}

}  // namespace

QT_REGISTER_STAGE(41, BuildStage41);

}  // namespace stages
