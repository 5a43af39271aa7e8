/*
 * Compares the typed name with the one accepted answer when the confirm button is pressed. The
 * builder hands the stage the same Text that the input field writes into, so Enter reads the field
 * without knowing about it.
 */
#include "stages/051-100/stage_074.h"

namespace stages {

void Stage74::Enter() {
    // The match is exact, so an extra character or space is a wrong try, and so is a missing text
    // object.
    if (text && text->text == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

constexpr engine::Vec2 kFieldSize{400, 110};

void BuildStage74(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage74Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "哪位古人一被说起就会出现？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Ask", "（写出他的名字，两个字）", {0, 360}, kit::kBodySize);
    kit::AddDecoration(ui, "people", "Stage74/people", {0, 190});

    engine::Object* box = kit::AddImage(ui, "InputField", "Stage74/field", {0, -150}, kFieldSize)
                              ->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = 8;
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kTitleSize, kit::color::kInk, kFieldSize);
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入名字", {}, kit::kBodySize,
                                      {0.6f, 0.6f, 0.6f}, kFieldSize);

    auto* stage = frame.Add<Stage74>();
    // The placeholder is a separate Text, so its hint is never taken for an answer.
    stage->text = field->textComponent;
    kit::AddButton(ui, "Enter", "确定", {0, -360})->onClick.AddListener(stage, &Stage74::Enter);
}

}  // namespace

QT_REGISTER_STAGE(74, BuildStage74);

}  // namespace stages
