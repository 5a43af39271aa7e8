/*
 * Shows a hidden fruit according to the tilt of the phone and judges two answer buttons. Update
 * ties the picture to the accelerometer while Lock is set; either answer clears Lock, and the
 * reset after a wrong try sets it again.
 */
#include "stages/101-147/stage_123.h"

namespace stages {

void Stage123::Update() {
    new_y = AccelerationY();
    // Decided anew each frame, so turning the phone back hides the fruit again: a reading of 0.7
    // shows it, 0.69 does not.
    if (Lock && obj) obj->SetActive(new_y >= kUpsideDown);
}

void Stage123::OnClick() {
    // Cleared before the verdict, so that it can't overwrite the true that ResetAfterWrong puts
    // back.
    Lock = false;
    WrongVerdict();
}

void Stage123::OnClick1() {
    Lock = false;
    PassVerdict();
}

void Stage123::ResetAfterWrong() {
    Lock = true;
}

namespace {

constexpr std::array<Answer, 2> kAnswers{{
    {"xiangjiao", "香蕉"},
    {"pingguo", "苹果"},
}};
// An index into kAnswers, which has to change if the answers are reordered.
constexpr size_t kApple = 1;

void BuildStage123(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    frame.tick->SetName("game1");
    frame.cross->SetName("game2");
    engine::Object* ui = kit::AddCanvas("Stage123Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "盒子里藏着什么水果？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "hezi", "Stage123/hezi", {0, 110});
    // Under the box, where it falls into view once the phone is turned over.
    engine::Object* apple = kit::AddDecoration(ui, "obj", "Stage123/pingguo", {0, -110})
                                ->gameObject();
    apple->SetActive(false);

    auto* stage = frame.Add<Stage123>();
    stage->obj = apple;

    const auto buttons = AddAnswers(ui, {.centre = {0, -330}}, kAnswers);
    BindAnswers<Stage123>(buttons, kApple, stage, &Stage123::OnClick1, &Stage123::OnClick);
}

}  // namespace

QT_REGISTER_STAGE(123, BuildStage123);

}  // namespace stages
