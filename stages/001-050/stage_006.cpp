#include "stages/001-050/stage_006.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

Stage6::Stage6() {
    RegisterMethod("Succed", &Stage6::Succed);
}

void Stage6::Start() {
    if (btn) btn->onClick.AddListener(this, &Stage6::BtnOnClick);
}

void Stage6::Update() {
    if (shake.Update()) num = 1;
    if (num == 1 && !revealed_) Reveal();
    if (isfly && tra2) {
        const float step = kFlySpeed * static_cast<float>(engine::GetTime().deltaTime);
        tra2->transform().Translate({0, step, 0});
    }
}

void Stage6::Reveal() {
    revealed_ = true;
    if (image) image->SetColor({0, 0, 0, 0});
    Show(iamge1, true);
    if (btn) btn->gameObject()->SetActive(true);
    Show(tra2, true);
}

void Stage6::BtnOnClick() {
    Show(tra1, true);
    Show(iamge2, true);
    Show(iamge1, false);
    isfly = true;
    AnnouncePass(*this, yes.get());
}

void Stage6::Succed() {
    PassReport(*this);
}

namespace {

void DescribePictures() {
    kit::Placeholder("Stage6/fog", {0.86f, 0.88f, 0.92f}, "浓雾", {560, 520}, "circle");
    kit::Placeholder("Stage6/rocket", {0.92f, 0.92f, 0.95f}, "火箭", {150, 300}, "rounded");
    kit::Placeholder("Stage6/flame", {1.0f, 0.55f, 0.15f}, "火焰", {110, 110}, "circle");
    kit::Placeholder("Stage6/pad", {0.45f, 0.45f, 0.50f}, "发射台", {420, 90}, "rect");
    kit::Placeholder("Stage6/ready", {0.98f, 0.85f, 0.35f}, "准备发射", {260, 80}, "rounded");
    kit::Placeholder("Stage6/liftoff", {0.45f, 0.80f, 0.45f}, "升空啦", {260, 80}, "rounded");
}

void BuildStage6(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame("", {0, 2.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage6Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "火箭藏在浓雾里，让它飞上天！", {0, 430}, kit::kHeadingSize);

    kit::AddImage(ui, "pad", "Stage6/pad", {0, -250}, {420, 90})->raycastTarget = false;
    engine::Object* rocket =
        kit::AddImage(ui, "rocket", "Stage6/rocket", {0, -55}, {150, 300})->gameObject();
    engine::Object* flame =
        kit::AddImage(rocket, "flame", "Stage6/flame", {0, -190}, {110, 110})->gameObject();
    // The fog lies over the rocket; cleared, it must not catch the taps meant for the button.
    engine::Image* fog = kit::AddImage(ui, "fog", "Stage6/fog", {0, 40}, {560, 520});
    fog->raycastTarget = false;
    engine::Object* ready =
        kit::AddImage(ui, "ready", "Stage6/ready", {0, -340}, {260, 80})->gameObject();
    engine::Object* liftoff =
        kit::AddImage(ui, "liftoff", "Stage6/liftoff", {0, 340}, {260, 80})->gameObject();
    engine::Button* launch = kit::AddButton(ui, "btn", "发射", {0, -460});
    for (engine::Object* hidden : {rocket, flame, ready, liftoff, launch->gameObject()})
        hidden->SetActive(false);

    auto* stage = frame.root->AddComponent<Stage6>();
    stage->image = fog;
    stage->tra1 = flame;
    stage->tra2 = rocket;
    stage->iamge1 = ready;
    stage->iamge2 = liftoff;
    stage->btn = launch;
    stage->yes = frame.tick;
}

}  // namespace

QT_REGISTER_STAGE(6, BuildStage6);

}  // namespace stages
