/*
 * Sets up a picture riddle purely from data: a layout, three pictures with their characters and a
 * string of tiles. The handlers for pictures and cells are inherited from WordBoardStage, and both
 * get the same stage as target.
 */
#include "stages/051-100/stage_056.h"

namespace stages {

namespace {

const BoardLayout kLayout{.cellSprite = "Stage56/cell", .slotSprite = "Stage56/slot"};

// The gall is drawn far bigger than the rest: the one character no picture gives.
constexpr std::array<CharacterPicture, 3> kPictures{{
    {"kudan", "Stage56/kudan", {-200, 220}, "胆"},
    {"bubao", "Stage56/bubao", {60, 220}, "包"},
    {"tiankong", "Stage56/tiankong", {240, 220}, "天"},
}};

void BuildStage56(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage56Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "看图猜一个四字成语", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "点图片或下面的字，填满四格", {0, 360}, kit::kSmallSize);

    auto* stage = frame.Add<Stage56>();
    AddCharacterPictures(ui, kPictures, stage, &Stage56::EnterTu);
    stage->texts = AddAnswerSlots(ui, kLayout);
    // kTiles contains all four characters of the answer, while the pictures lack 大, so at least
    // one tap has to go to the grid.
    AddTileGrid(ui, kLayout, Stage56::kTiles, stage, &Stage56::Enter);
}

}  // namespace

QT_REGISTER_STAGE(56, BuildStage56);

}  // namespace stages
