/*
 * Builds a riddle with three pictures and a typed answer; the stage's base class and
 * AddTypedAnswer handle the input, and the header holds the expected title.
 */
#include "stages/101-147/stage_102.h"

namespace stages {

namespace {

void BuildStage102(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage102Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这位丞相人称什么？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Clue", "刘备三顾茅庐，请他出山。", {0, 350}, kit::kBodySize);

    kit::AddDecoration(ui, "maolu", "Stage102/maolu", {-170, 150});
    kit::AddDecoration(ui, "chengxiang", "Stage102/chengxiang", {170, 150});
    kit::AddDecoration(ui, "yushan", "Stage102/yushan", {275, 110});

    // Created before the field, because AddTypedAnswer needs the stage it works for.
    auto* stage = frame.Add<Stage102>();
    AddTypedAnswer(ui, stage, {0, -150}, "Stage102/field", "输入四个字", 8);
}

}  // namespace

QT_REGISTER_STAGE(102, BuildStage102);

}  // namespace stages
