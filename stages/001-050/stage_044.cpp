/*
 * Stacks two buttons on one spot and lets the upper one be dragged off the lower, whose click goes
 * to Enteer and passes. The drag listener hands the big button to Qmove, which moves that object
 * rather than the stage's own. No flag records that the button was moved: which of the two is on
 * top under the finger decides alone.
 */
#include "stages/001-050/stage_044.h"

namespace stages {

void Stage44::Qmove(engine::Button* button) {
    if (!button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*button->gameObject(), camera.get());
}

void Stage44::Enteer() {
    PassVerdict();
}

namespace {

// Shared by both buttons, so the big one starts centred exactly over the real one.
constexpr engine::Vec2 kButtonAt{0, -20};

void BuildStage44(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage44Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "点一下真正的“过关”按钮", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage44>();

    // The real button first, so that the big one is drawn over it and takes the taps there.
    engine::Button* real = kit::AddButton(ui, "zhen", "真·过关", kButtonAt,
                                          kit::SpriteSize("Stage44/real"), "Stage44/real");
    real->onClick.AddListener(stage, &Stage44::Enteer);
    engine::Button* big = kit::AddButton(ui, "anniu", "过关", kButtonAt,
                                         kit::SpriteSize("Stage44/big"), "Stage44/big");
    kit::LabelOf(big)->fontSize = kit::kTitleSize;
    big->gameObject()
        ->AddComponent<engine::EventTrigger>()
        ->On(engine::PointerEventKind::Drag)
        .AddListener(stage, &Stage44::Qmove, big);

    engine::Object* marks = kit::AddCanvas("Stage44Marks", kit::kOrderMarks);
    // The tick sits on the marks canvas and is switched off until a verdict needs it.
    stage->image = kit::AddDecoration(marks, "image", "Stage/tick", {0, 200});
    stage->image->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(44, BuildStage44);

}  // namespace stages
