#include "stages/001-050/stage_015.h"

namespace stages {

void Stage15::OnChanged() {
    if (!input) return;
    const std::string& typed = input->text();
    if (typed == kAnswer) {
        PassVerdict();
    } else if (typed != inputtext && !typed.empty()) {
        WrongVerdict();
    }
    inputtext = typed;
}

namespace {

// The parking row as the driver sees it; upside down it counts 86, 87, 88, 89, 90, 91.
constexpr std::array<const char*, 6> kSpaces{"16", "06", "68", "88", "", "98"};
constexpr int kCarSpace = 4;
constexpr engine::Vec2 kSpaceSize{112, 210};
constexpr float kSpacesY = 150;

void BuildStage15(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage15Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这辆车停在几号车位？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "lot", "Stage15/lot", {0, kSpacesY});
    for (size_t i = 0; i < kSpaces.size(); ++i) {
        const engine::Vec2 at{-290 + 116.0f * static_cast<float>(i), kSpacesY};
        engine::Object* space =
            kit::AddDecoration(ui, "space" + std::to_string(i + 1), "Stage15/space", at, kSpaceSize)
                ->gameObject();
        kit::AddText(space, "number", kSpaces[i], {0, -50}, kit::kHeadingSize, kit::color::kLight,
                     {100, 60});
        if (static_cast<int>(i) == kCarSpace)
            kit::AddDecoration(space, "car", "Stage15/car", {0, 10});
    }

    engine::Image* box = kit::AddImage(ui, "input", "Stage15/field", {0, -130});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->characterLimit = 6;
    field->textComponent = kit::AddText(box->gameObject(), "Text", "", {}, kit::kTitleSize,
                                        kit::color::kInk, {340, 100});
    field->placeholder = kit::AddText(box->gameObject(), "Placeholder", "点这里输入车位号", {},
                                      kit::kSmallSize, {0.6f, 0.6f, 0.6f}, {340, 100});
    // Ending the edit (the keyboard's Enter, the button, a tap elsewhere) judges the number.
    engine::Button* ok = kit::AddButton(ui, "ok", "确定", {0, -290});
    ok->onClick.AddListener(field, &engine::InputField::DeactivateInputField);

    auto* stage = frame.Add<Stage15>();
    stage->input = field;
    field->onEndEdit.AddListener(stage, &Stage15::OnChanged);
}

}  // namespace

QT_REGISTER_STAGE(15, BuildStage15);

}  // namespace stages
