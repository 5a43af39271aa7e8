/*
 * Lays out a board of pictures, answer slots and character tiles, and connects them to one stage
 * component. Taps on a picture go to EnterTu and taps on a tile to Enter, while the component
 * holds the slots as its texts.
 */
#include "stages/051-100/stage_067.h"

namespace stages {

namespace {

const BoardLayout kLayout{
    .cellSprite = "Stage67/cell", .slotSprite = "Stage67/slot", .gridY = -290, .slotY = 60};

// The immortals and the sea give two of the four characters; the boat is a decoy.
constexpr std::array<CharacterPicture, 3> kPictures{{
    {"shenxian", "Stage67/shenxian", {-220, 250}, "仙"},
    {"dahai", "Stage67/dahai", {0, 250}, "海"},
    {"chuan", "Stage67/chuan", {220, 250}, "船"},
}};

void BuildStage67(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage67Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "看图猜一个四字成语", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "点图片或下面的字，填满四格", {0, 360}, kit::kSmallSize);

    // The component comes first because both tap bindings below take it as their receiver.
    auto* stage = frame.Add<Stage67>();
    AddCharacterPictures(ui, kPictures, stage, &Stage67::EnterTu);
    stage->texts = AddAnswerSlots(ui, kLayout);
    AddTileGrid(ui, kLayout, Stage67::kTiles, stage, &Stage67::Enter);
}

}  // namespace

QT_REGISTER_STAGE(67, BuildStage67);

}  // namespace stages
