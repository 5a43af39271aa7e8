#include "stages/101-147/stage_117.h"

namespace stages {

namespace {
constexpr TiltCheck kUpsideDown{0.7f};
}  // namespace

void Stage117::Update() {
    new_y = AccelerationY();
    if (new_y >= kUpsideDown.threshold && Lock) {
        Lock = false;
        if (cover) cover->SetActive(false);
    }
}

void Stage117::OnClick() {
    if (cover) cover->SetActive(true);
    WrongVerdict();
}

namespace {

// Canvas pixels: the painting hangs over the real switch and hides it whole.
constexpr engine::Vec2 kLampAt{0, 260};
constexpr engine::Vec2 kRealSwitchAt{-150, -120};
constexpr engine::Vec2 kSwitchInSightAt{180, -120};

void BuildStage117(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage117Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "天黑了，把灯打开！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "deng", "Stage117/deng", kLampAt);

    auto* stage = frame.Add<Stage117>();
    const engine::Vec2 switchSize = kit::SpriteSize("Stage117/kaiguan");
    kit::AddButton(ui, "kaiguan1", "开关", kRealSwitchAt, switchSize, "Stage117/kaiguan")
        ->onClick.AddListener(stage, &Stage117::OnClick1);
    kit::AddButton(ui, "kaiguan2", "开关", kSwitchInSightAt, switchSize, "Stage117/kaiguan")
        ->onClick.AddListener(stage, &Stage117::OnClick);
    // Drawn over the real switch, it takes the taps aimed at it.
    stage->cover = kit::AddImage(ui, "hua", "Stage117/hua", kRealSwitchAt)->gameObject();
}

}  // namespace

QT_REGISTER_STAGE(117, BuildStage117);

}  // namespace stages
