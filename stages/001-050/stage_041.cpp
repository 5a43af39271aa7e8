/*
 * Lays out the answer slots and the character tiles of a word puzzle; taps go to the Enter that
 * Stage41 inherits from WordBoardStage.
 */
#include "stages/001-050/stage_041.h"

namespace stages {

namespace {

const BoardLayout kLayout{
    .cellSprite = "Stage41/cell", .slotSprite = "Stage41/slot", .gridY = -140, .slotY = 250};

void BuildStage41(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage41Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一人得道，下一句是什么？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "依次点下面的字，填满四格", {0, 350}, kit::kSmallSize);

    auto* stage = frame.Add<Stage41>();
    // Slots and tiles take the same layout, which keeps the slots at y 250 above the grid at -140.
    stage->texts = AddAnswerSlots(ui, kLayout);
    AddTileGrid(ui, kLayout, Stage41::kTiles, stage, &Stage41::Enter);
}

}  // namespace

QT_REGISTER_STAGE(41, BuildStage41);

}  // namespace stages
