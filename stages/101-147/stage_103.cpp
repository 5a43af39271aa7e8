/*
 * Builds the safe, the note with its number puzzle and a field for the code; judging is left to
 * the typed-answer base class, which gets its answer from the header.
 */
#include "stages/101-147/stage_103.h"

namespace stages {

namespace {

// The note beside the safe: the rule in four examples, then the code's question.
constexpr const char* kNote = "8888 = 8\n2580 = 3\n6009 = 4\n1357 = 0\n6886 = ？";

void BuildStage103(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage103Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "保险箱的密码是多少？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "baoxianxiang", "Stage103/baoxianxiang", {-175, 160});
    engine::Object* note = kit::AddDecoration(ui, "zhitiao", "Stage103/zhitiao", {165, 160})
                               ->gameObject();
    // A child of the note, so its position counts from the note's centre. The last line works out
    // as 1 + 2 + 2 + 1 = 6.
    kit::AddText(note, "tiaozi", kNote, {0, -10}, kit::kBodySize, kit::color::kInk,
                 kit::SpriteSize("Stage103/zhitiao"));

    auto* stage = frame.Add<Stage103>();
    AddTypedAnswer(ui, stage, {0, -150}, "Stage103/field", "输入密码", 4);
}

}  // namespace

QT_REGISTER_STAGE(103, BuildStage103);

}  // namespace stages
