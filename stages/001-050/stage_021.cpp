/*
 * Asks whether a sentence is true of the picture, where the sentence itself can be dragged to make
 * it so. MOveOn moves the label with the pointer, and Btn1OnClick compares its height with the
 * cat's at the moment of the tap; the other answers are wrong wherever the label is.
 */
#include "stages/001-050/stage_021.h"

namespace stages {

void Stage21::Start() {
    if (btn1) btn1->onClick.AddListener(this, &Stage21::Btn1OnClick);
    for (engine::Button* wrong : {btn2.get(), btn3.get(), btn4.get()})
        if (wrong) wrong->onClick.AddListener(this, &Stage21::Btn2OnClick);
}

void Stage21::MOveOn() {
    if (!Text) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*Text, camera.get());
}

void Stage21::Btn1OnClick() {
    // The label starts at y = 270 and the cat at 40, so the answer is wrong until the label is
    // dragged lower. Equal heights or a missing object also count as wrong.
    const bool below =
        Text && mao && mao->transform().position().y > Text->transform().position().y;
    if (below) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage21::Btn2OnClick() {
    WrongVerdict();
}

namespace {

// The order is fixed: buttons[0] becomes btn1, the one answer that can pass.
constexpr std::array<Answer, 4> kAnswers{{
    {"btn1", "对"},
    {"btn2", "错"},
    {"btn3", "不知道"},
    {"btn4", "都不对"},
}};

void BuildStage21(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage21Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "下面这句话说得对吗？", {0, 430}, kit::kHeadingSize);

    engine::Object* label = kit::AddImage(ui, "Text", "Stage21/label", {0, 270})->gameObject();
    // The sentence lies over the label and ignores the pointer, so drags reach the label, which
    // carries the trigger.
    kit::AddText(label, "sentence", "这行字在小猫的下面", {0, 0}, kit::kHeadingSize,
                 kit::color::kInk, kit::SpriteSize("Stage21/label"))
        ->raycastTarget = false;
    engine::Object* cat = kit::AddDecoration(ui, "mao", "Stage21/mao", {0, 40})->gameObject();

    auto* stage = frame.Add<Stage21>();
    stage->Text = label;
    stage->mao = cat;
    label->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                      &Stage21::MOveOn);

    const auto buttons = AddAnswers(ui, {.centre = {0, -350}}, kAnswers);
    stage->btn1 = buttons[0];
    stage->btn2 = buttons[1];
    stage->btn3 = buttons[2];
    stage->btn4 = buttons[3];
}

}  // namespace

QT_REGISTER_STAGE(21, BuildStage21);

}  // namespace stages
