/*
 * Lets a number be stepped up and down with two arrows and judges it on confirmation. The count in
 * num is what OnEnter3() compares; the arrows change it within its limits and Show() writes it to
 * the display. A wrong try sets the count back to its start value through ResetAfterWrong().
 */
#include "stages/051-100/stage_083.h"

namespace stages {

std::string Stage83::Shown(int value) {
    // Pads a single digit to two places: 7 gives "07", 10 stays "10", and a negative value gets no
    // zero.
    return (value >= 0 && value <= 9 ? "0" : "") + std::to_string(value);
}

void Stage83::Show() {
    if (text) text->text = Shown(num);
}

void Stage83::OnEnter1() {
    // At the upper limit the count stays put and is simply shown again.
    if (num < kMost) ++num;
    Show();
}

void Stage83::OnEnter2() {
    // At the lower limit num is left alone and the limit itself is shown, so the count never steps
    // below it.
    if (num <= kLeast) {
        if (text) text->text = Shown(kLeast);
        return;
    }
    --num;
    Show();
}

void Stage83::OnEnter3() {
    if (num == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage83::OnEnter(engine::Text* label) {
    if (text && label) text->text += label->text;
}

void Stage83::ResetAfterWrong() {
    // The count must be set before Show(), which reads it.
    num = kStart;
    Show();
}

namespace {

constexpr engine::Vec2 kArrowSize{150, 110};
constexpr float kArrowTextSize = 80;
constexpr int kBirds = 10;
constexpr engine::Vec2 kFirstBird{-140, 230};  // two rows of five on the branches
constexpr float kBirdStep = 70;

void BuildStage83(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0});
    engine::Object* ui = kit::AddCanvas("Stage83Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "树上有10只鸟，猎人开枪打死了1只，\n树上还剩几只？", {0, 420},
                 kit::kBodySize);
    kit::AddDecoration(ui, "shu", "Stage83/shu", {0, 170});
    // The integer division picks the row and the remainder the column: i = 7 gives column 2 of row
    // 1, so (0, 160).
    for (int i = 0; i < kBirds; ++i)
        kit::AddDecoration(ui, "niao" + std::to_string(i + 1), "Stage83/niao",
                           {kFirstBird.x + kBirdStep * static_cast<float>(i % 5),
                            kFirstBird.y - kBirdStep * static_cast<float>(i / 5)});

    engine::Object* screen =
        kit::AddDecoration(ui, "xianshi", "Stage83/xianshi", {0, -120})->gameObject();
    auto* stage = frame.Add<Stage83>();
    // The first text comes from the stage's own count, so display and count agree before any arrow
    // is pressed.
    stage->text = kit::AddText(screen, "text", Stage83::Shown(stage->num), {0, 0}, kit::kTitleSize,
                               kit::color::kLight, kit::SpriteSize("Stage83/xianshi"));

    engine::Button* up = kit::AddButton(ui, "Up", "▲", {230, -50}, kArrowSize);
    engine::Button* down = kit::AddButton(ui, "Down", "▼", {230, -190}, kArrowSize);
    for (engine::Button* arrow : {up, down}) kit::LabelOf(arrow)->fontSize = kArrowTextSize;
    up->onClick.AddListener(stage, &Stage83::OnEnter1);
    down->onClick.AddListener(stage, &Stage83::OnEnter2);
    kit::AddButton(ui, "Confirm", "确定", {0, -360})
        ->onClick.AddListener(stage, &Stage83::OnEnter3);
}

}  // namespace

QT_REGISTER_STAGE(83, BuildStage83);

}  // namespace stages
