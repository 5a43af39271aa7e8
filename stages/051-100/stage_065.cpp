/*
 * Builds a one-question screen with a number field and judges the typed text when the confirm
 * button is pressed. The builder hands the field's own text component to the stage component, so
 * the press handler reads what the field displays at that moment. The judgement compares
 * characters and never turns them into a number.
 */
#include "stages/051-100/stage_065.h"

namespace stages {

void Stage65::Enterr() {
    // The match is exact: "21" passes, while "021", an empty field or a missing text component
    // gives the wrong verdict.
    if (text && text->text == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

// Canvas pixels: the face of the die turned to the player shows five dots.
constexpr engine::Vec2 kDieAt{0, 170};
constexpr float kPipStep = 72;
// Pip places in units of kPipStep: {-1, 1} times 72 gives {-72, 72}.
constexpr std::array<engine::Vec2, 5> kFivePips{
    {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}}};

void BuildStage65(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.7f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage65Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这颗骰子上一共有多少个点？", {0, 430}, kit::kHeadingSize);

    engine::Object* die = kit::AddDecoration(ui, "die", "Stage65/die", kDieAt)->gameObject();
    for (size_t i = 0; i < kFivePips.size(); ++i)
        kit::AddDecoration(die, "pip" + std::to_string(i + 1), "Stage65/pip",
                           kFivePips[i] * kPipStep);

    engine::Object* box = kit::AddImage(ui, "input", "Stage65/field", {0, -130})->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = 6;
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kTitleSize, kit::color::kInk, {340, 100});
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入数字", {}, kit::kSmallSize,
                                      {0.6f, 0.6f, 0.6f}, {340, 100});

    auto* stage = frame.Add<Stage65>();
    stage->text = field->textComponent;
    kit::AddButton(ui, "confirm", "确定", {0, -300})->onClick.AddListener(stage, &Stage65::Enterr);
}

}  // namespace

QT_REGISTER_STAGE(65, BuildStage65);

}  // namespace stages
