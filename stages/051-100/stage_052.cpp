/*
 * Builds a counting question with a typed answer and a hen that can be dragged off the chicks she
 * covers. Dragging only moves her and has no bearing on the verdict. The confirm button hands over
 * the text shown in the input field, which is compared as a string with the expected number.
 */
#include "stages/051-100/stage_052.h"

namespace stages {

void Stage52::Qmove(engine::Button* button) {
    if (!button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*button->gameObject(), camera.get());
}

void Stage52::Enterr(engine::Text* text) {
    // The match is on text, not on value: "018" or "18 " is a wrong try, and so is an empty field
    // or a null text.
    if (text && text->text == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

// The chicks in the open, and the six the hen sits on.
constexpr std::array<engine::Vec2, 12> kOpenChicks{{
    {-270, 300}, {-175, 330}, {175, 330}, {270, 300},
    {-280, 170}, {280, 160},  {-270, 30}, {270, 40},
    {-180, -80}, {-60, -90},  {60, -85},  {180, -80},
}};
// Each of these lies within 70 across and 40 up or down of kHenAt, so the hen's picture has to
// reach that far to cover them.
constexpr std::array<engine::Vec2, 6> kHiddenChicks{{
    {-70, 210}, {0, 210}, {70, 210}, {-70, 130}, {0, 130}, {70, 130},
}};
constexpr engine::Vec2 kHenAt{0, 170};

void BuildStage52(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage52Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "草地上一共有几只小鸡？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "grass", "Stage52/grass", {0, 110});
    // The number runs on through both lists: the open chicks are chick1 to chick12, the hidden
    // ones chick13 to chick18. The last value, 12 + 6 = 18, has to agree with kAnswer when a list
    // changes.
    int count = 0;
    for (const auto& chicks : {std::span<const engine::Vec2>(kOpenChicks),
                               std::span<const engine::Vec2>(kHiddenChicks)})
        for (engine::Vec2 at : chicks)
            kit::AddDecoration(ui, "chick" + std::to_string(++count), "Stage52/chick", at);

    auto* stage = frame.Add<Stage52>();

    engine::Object* hen = kit::AddImage(ui, "hen", "Stage52/hen", kHenAt)->gameObject();
    auto* henButton = hen->AddComponent<engine::Button>();
    hen->AddComponent<engine::EventTrigger>()
        ->On(engine::PointerEventKind::Drag)
        .AddListener(stage, &Stage52::Qmove, henButton);

    engine::Object* box = kit::AddImage(ui, "input", "Stage52/field", {-110, -300})->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = 6;
    field->textComponent = kit::AddText(box, "Text", "", {}, kit::kTitleSize, kit::color::kInk,
                                        kit::SpriteSize("Stage52/field"));
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入", {}, kit::kBodySize,
                                      {0.6f, 0.6f, 0.6f}, kit::SpriteSize("Stage52/field"));
    // Reads the field's textComponent, so that has to be assigned before this line.
    kit::AddButton(ui, "ok", "确定", {200, -300}, {220, 110})
        ->onClick.AddListener(stage, &Stage52::Enterr, field->textComponent.get());
}

}  // namespace

QT_REGISTER_STAGE(52, BuildStage52);

}  // namespace stages
