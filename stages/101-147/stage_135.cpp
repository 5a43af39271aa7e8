#include "stages/101-147/stage_135.h"

namespace stages {

namespace {

constexpr float kGoneBelow = 0.5f;  // of the size the stone had when the pinch began

}  // namespace

void Stage135::Click() {
    ++num;
}

void Stage135::Knock(const engine::PointerEvent&) {
    if (engine::Engine::Get().input().touchCount() == 1) Click();
}

void Stage135::Update() {
    const engine::Input& input = engine::Engine::Get().input();
    if (input.touchCount() == 2 && Lock && num > 1) Pinch(input);
    if (input.touchCount() != 2 && Lock && Lock1) {
        Lock1 = false;
        dis1 = 0;
        scale = 1;
        WrongVerdict();
    }
}

void Stage135::Pinch(const engine::Input& input) {
    const float distance =
        engine::Vec2::Distance(input.GetTouch(0).position, input.GetTouch(1).position);
    // Two fingers on one pixel give no ratio to scale by: wait until they part.
    if (distance == 0) return;
    Lock1 = true;
    if (dis1 == 0) dis1 = distance;
    dis2 = distance;
    scale = dis2 / dis1;
    if (!image3) return;
    image3->transform().SetLocalScale({scale, scale, scale});
    if (scale < kGoneBelow && image3->gameObject()->activeSelf()) {
        Lock = false;
        image3->gameObject()->SetActive(false);
    }
}

void Stage135::ClickEnd() {
    num = 0;
    WrongVerdict();
}

void Stage135::ClickEnd1() {
    PassVerdict();
}

void Stage135::ResetAfterWrong() {
    Lock1 = false;
    Lock = true;
    num = 0;
    // The next pinch measures from where its own fingers start.
    dis1 = 0;
    scale = 1;
    if (!image3) return;
    image3->transform().SetLocalScale({1, 1, 1});
    image3->gameObject()->SetActive(true);
}

namespace {

constexpr engine::Vec2 kStoneAt{0, 80};

void BuildStage135(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.8f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage135Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "钥匙被大石头压住了，快把它拿出来", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage135>();
    // Under the stone, out of reach until the stone is gone.
    kit::AddButton(ui, "yaoshi", "", kStoneAt, kit::SpriteSize("Stage135/yaoshi"),
                   "Stage135/yaoshi")
        ->onClick.AddListener(stage, &Stage135::ClickEnd1);
    engine::Image* stone = kit::AddImage(ui, "shitou", "Stage135/shitou", kStoneAt);
    stage->image3 = stone;
    stone->gameObject()->AddComponent<engine::EventTrigger>()->Bind(
        engine::PointerEventKind::PointerDown, stage, &Stage135::Knock);

    kit::AddButton(ui, "tuishitou", "用力推开石头", {0, -420}, {340, 110})
        ->onClick.AddListener(stage, &Stage135::ClickEnd);
}

}  // namespace

QT_REGISTER_STAGE(135, BuildStage135);

}  // namespace stages
