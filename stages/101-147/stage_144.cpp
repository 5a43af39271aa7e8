/*
 * Steps a counter with two buttons and judges the displayed text when the third is pressed. Each
 * change of num is followed by Show, which keeps the text in step, and Lock closes all three
 * buttons from the confirmation until ResetAfterWrong.
 */
#include "stages/101-147/stage_144.h"

#include <string>

namespace stages {

void Stage144::Start() {
    Lock = true;
}

void Stage144::EnterAdd() {
    if (!Lock) return;
    ++num;
    Show();
}

void Stage144::EnterRemove() {
    if (!Lock) return;
    --num;
    Show();
}

// Judges the display's text, not the counter: before any press it is the scene's "0".
void Stage144::Enter() {
    if (!Lock) return;
    Lock = false;
    // A missing display counts as a wrong answer.
    if (text && text->text == kCode) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage144::ResetAfterWrong() {
    num = 0;
    Show();
    Lock = true;
}

// Writes plain decimal without padding, so 11 becomes "11", equal to kCode, and one minus from 0
// gives "-1".
void Stage144::Show() {
    if (text) text->text = std::to_string(num);
}

namespace {

void BuildStage144(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage144Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一双筷子像哪个数？调好后按确定。", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "screen", "Stage144/screen", {0, 150});
    // The text must start as "0" to agree with num, since Show doesn't run before the first press.
    engine::Text* display =
        kit::AddText(ui, "text", "0", {0, 150}, kit::kTitleSize, kit::color::kInk, {300, 160});
    display->raycastTarget = false;

    auto* stage = frame.Add<Stage144>();
    stage->text = display;
    kit::AddButton(ui, "jian", "－", {-200, -100})->onClick.AddListener(stage, &Stage144::EnterRemove);
    kit::AddButton(ui, "jia", "＋", {200, -100})->onClick.AddListener(stage, &Stage144::EnterAdd);
    kit::AddButton(ui, "queding", "确定", {0, -320})->onClick.AddListener(stage, &Stage144::Enter);
}

}  // namespace

QT_REGISTER_STAGE(144, BuildStage144);

}  // namespace stages
