/*
 * Shows a question with two children's pictures and turns a tap on one of them straight into a
 * verdict. Nothing is compared at run time: the builder ties each button to a handler with a fixed
 * outcome, so that wiring alone decides which child is right. A label changed there leaves the
 * outcome as it was.
 */
#include "stages/051-100/stage_051.h"

namespace stages {

void Stage51::Enter1() {
    WrongVerdict();
}

void Stage51::Enter2() {
    PassVerdict();
}

namespace {

// A child's picture with the child's name on a plate below it; a tap on either chooses.
engine::Button* AddChild(engine::Object* ui, const std::string& name, const std::string& label,
                         engine::Vec2 at) {
    engine::Object* child = kit::AddImage(ui, name, "Stage51/boy", at)->gameObject();
    kit::AddText(child, "name", label, {0, -190}, kit::kHeadingSize, kit::color::kInk, {240, 70});
    return child->AddComponent<engine::Button>();
}

void BuildStage51(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage51Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小明的妈妈有两个孩子，\n老大叫大明，老二叫什么？", {0, 400},
                 kit::kHeadingSize, kit::color::kInk, {680, 130});
    kit::AddDecoration(ui, "mama", "Stage51/mama", {0, 170});

    // Both buttons below take the stage as their listener's target, so it has to exist first.
    auto* stage = frame.Add<Stage51>();

    AddChild(ui, "erming", "二明", {-170, -200})->onClick.AddListener(stage, &Stage51::Enter1);
    AddChild(ui, "xiaoming", "小明", {170, -200})->onClick.AddListener(stage, &Stage51::Enter2);
}

}  // namespace

QT_REGISTER_STAGE(51, BuildStage51);

}  // namespace stages
