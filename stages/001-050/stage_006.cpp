/*
 * Waits for a shake, then for a tap, and then lets an object fly. Update polls the shake and calls
 * Reveal once; the button is built inactive, so a tap can reach BtnOnClick only after Reveal has
 * turned it on. BtnOnClick sets isfly, which Update reads to move tra2 in each frame. BuildStage6
 * creates the pictures, hides those that come later and wires them into the component.
 */
#include "stages/001-050/stage_006.h"

namespace stages {

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void Stage6::Start() {
    if (btn) btn->onClick.AddListener(this, &Stage6::BtnOnClick);
}

void Stage6::Update() {
    if (shake.Update()) num = 1;
    // num stays 1 after the shake, so revealed_ is what keeps Reveal from running again in later
    // frames.
    if (num == 1 && !revealed_) Reveal();
    if (isfly && tra2) {
        // Scaling by deltaTime keeps the speed independent of the frame rate: a frame of 0.02 s
        // moves it 0.1 units.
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
    PassVerdict();
}

namespace {

void BuildStage6(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage6Canvas", kit::kOrderStageUI);

    kit::AddDecoration(ui, "pad", "Stage6/pad", {0, -250});
    engine::Object* rocket = kit::AddImage(ui, "rocket", "Stage6/rocket", {0, -55})->gameObject();
    // The flame is a child of the rocket, so it flies along with it, yet it keeps its own inactive
    // flag until the tap.
    engine::Object* flame = kit::AddImage(rocket, "flame", "Stage6/flame", {0, -190})->gameObject();
    // The fog lies over the rocket; cleared, it must not catch the taps meant for the button.
    engine::Image* fog = kit::AddDecoration(ui, "fog", "Stage6/fog", {0, 40});
    engine::Object* ready = kit::AddImage(ui, "ready", "Stage6/ready", {0, -340})->gameObject();
    engine::Object* liftoff =
        kit::AddImage(ui, "liftoff", "Stage6/liftoff", {0, 340})->gameObject();
    engine::Button* launch = kit::AddButton(ui, "btn", "发射", {0, -460});
    // Drawn after the rocket, so the question stays readable while the rocket flies past it.
    kit::AddText(ui, "Question", "火箭藏在浓雾里，让它飞上天！", {0, 430}, kit::kHeadingSize);
    for (engine::Object* hidden : {rocket, flame, ready, liftoff, launch->gameObject()})
        hidden->SetActive(false);

    auto* stage = frame.Add<Stage6>();
    stage->image = fog;
    stage->tra1 = flame;
    stage->tra2 = rocket;
    stage->iamge1 = ready;
    stage->iamge2 = liftoff;
    stage->btn = launch;
}

}  // namespace

QT_REGISTER_STAGE(6, BuildStage6);

}  // namespace stages
