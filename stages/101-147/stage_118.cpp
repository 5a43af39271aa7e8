/*
 * Works a number picker for a safe: two buttons step num by one within its limits, and a third
 * compares it with kCode. The text is only a display of num, so every change to num is followed by
 * a call to ChuLi.
 */
#include "stages/101-147/stage_118.h"

#include <string>

namespace stages {

void Stage118::ChuLi() {
    // Pads to two digits: 7 shows as "07" and 12 as "12".
    if (text) text->text = (num < 10 ? "0" : "") + std::to_string(num);
}

void Stage118::OnClick1() {
    // Stops at the limit instead of wrapping round, which also keeps the display at two digits.
    if (num >= kHighest) return;
    ++num;
    ChuLi();
}

void Stage118::OnClick2() {
    if (num <= kLowest) return;
    --num;
    ChuLi();
}

// From the first value of 1, four presses of plus reach the code 5.
void Stage118::OnClick() {
    if (num == kCode) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage118::ResetAfterWrong() {
    num = kFirst;
    ChuLi();
}

namespace {

// Canvas pixels: the safe with its display, the picker's buttons under it, the clue beside.
constexpr engine::Vec2 kSafeAt{0, 90};
constexpr engine::Vec2 kDisplayAt{0, 150};
constexpr engine::Vec2 kClueAt{0, -170};
constexpr float kButtonsY = -380;
constexpr engine::Vec2 kSmallButton{150, 130};
constexpr engine::Vec2 kConfirmButton{200, 130};

void BuildStage118(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage118Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "输入两位密码，打开保险箱！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "baoxianxiang", "Stage118/baoxianxiang", kSafeAt);
    engine::Object* display =
        kit::AddDecoration(ui, "pingmu", "Stage118/pingmu", kDisplayAt)->gameObject();
    kit::AddDecoration(ui, "tishi", "Stage118/tishi", kClueAt);

    auto* stage = frame.Add<Stage118>();
    // The builder does not call ChuLi, so this literal has to agree with kFirst.
    stage->text = kit::AddText(display, "text", "01", {}, 96, kit::color::kInk,
                               kit::SpriteSize("Stage118/pingmu"));

    kit::AddButton(ui, "jian", "－", {-230, kButtonsY}, kSmallButton)
        ->onClick.AddListener(stage, &Stage118::OnClick2);
    kit::AddButton(ui, "queding", "确定", {0, kButtonsY}, kConfirmButton)
        ->onClick.AddListener(stage, &Stage118::OnClick);
    kit::AddButton(ui, "jia", "＋", {230, kButtonsY}, kSmallButton)
        ->onClick.AddListener(stage, &Stage118::OnClick1);
}

}  // namespace

QT_REGISTER_STAGE(118, BuildStage118);

}  // namespace stages
