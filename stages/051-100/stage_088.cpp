/*
 * Each frame the vertical acceleration is read and compared with a fixed threshold; reaching it
 * passes the stage, with no touch involved.
 */
#include "stages/051-100/stage_088.h"

namespace stages {

namespace {
constexpr TiltCheck kUpsideDown{0.7f};
}  // namespace

void Stage88::Update() {
    new_y = AccelerationY();
    // A reading of exactly 0.7 already passes. Lock is needed because the reading can stay above
    // the threshold for many frames.
    if (new_y < kUpsideDown.threshold || !Lock) return;
    Lock = false;
    PassVerdict();
}

namespace {

void BuildStage88(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -2.6f, 0}, MarkKind::Image);
    frame.tick->SetName("image");
    engine::Destroy(frame.cross);
    engine::Object* ui = kit::AddCanvas("Stage88Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小蝙蝠困了，帮它睡个好觉！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "shuzhi", "Stage88/shuzhi", {0, -40});
    kit::AddDecoration(ui, "bianfu", "Stage88/bianfu", {0, 70});
    kit::AddText(ui, "kun", "好困呀……", {190, 190}, kit::kBodySize, kit::color::kInk, {260, 60});
    frame.Add<Stage88>();
}

}  // namespace

QT_REGISTER_STAGE(88, BuildStage88);

}  // namespace stages
