/*
 * Asks a question with four labelled buttons and judges the tapped label's text. All buttons share
 * one handler, so the answer depends on the wording in the table, not on a button's position or
 * name.
 */
#include "stages/051-100/stage_058.h"

namespace stages {

void Stage58::Enterr(engine::Text* label) {
    // A null label counts as a wrong try.
    if (label && label->text == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

// One label has to equal kAnswer exactly, or the stage cannot be passed.
constexpr std::array<Answer, 4> kAnswers{{
    {"Answer1", "好凉快"},
    {"Answer2", "救命"},
    {"Answer3", "我在游泳"},
    {"Answer4", "下雨啦"},
}};

void BuildStage58(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.7f, 0}, MarkKind::Image);
    frame.tick->SetName("image1");
    frame.cross->SetName("image2");
    engine::Object* ui = kit::AddCanvas("Stage58Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "他掉进了河里，该喊什么？", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "luoshui", "Stage58/luoshui", {0, 170});

    auto* stage = frame.Add<Stage58>();
    for (engine::Button* button : AddAnswers(ui, {.centre = {0, -300}}, kAnswers))
        button->onClick.AddListener(stage, &Stage58::Enterr, kit::LabelOf(button));
}

}  // namespace

QT_REGISTER_STAGE(58, BuildStage58);

}  // namespace stages
