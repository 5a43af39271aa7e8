/*
 * Counts taps on the bell and ends the stage at the fifth. Start connects the bell's own button to
 * BtnOnClick, which only raises `num`; Update compares it with kRings and reports the pass.
 * Dragging the poster slides it along one axis, off the bell beneath.
 */
#include "stages/001-050/stage_033.h"

namespace stages {

void Stage33::Start() {
    btn = gameObject()->GetComponent<engine::Button>();
    if (btn) btn->onClick.AddListener(this, &Stage33::BtnOnClick);
}

void Stage33::BtnOnClick() {
    ++num;
}

void Stage33::Move() {
    if (!obj1) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    // The component sits on the bell, so the poster is moved through obj1 and not through
    // gameObject().
    FollowPointer(*obj1, camera.get(), Axis::Y);
}

void Stage33::Update() {
    // A `num` of 4 returns here and 5 goes on. Once Lock is cleared, later rings still raise `num`
    // but cannot report a second pass.
    if (!game || !Lock || num < kRings) return;
    Lock = false;
    if (obj2) obj2->SetActive(true);
    PassVerdict();
}

namespace {

void BuildStage33(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -4.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage33Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "按五下门铃，叫醒小猪！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "house", "Stage33/house", {0, -20});
    kit::AddDecoration(ui, "roof", "Stage33/roof", {0, 300});
    kit::AddDecoration(ui, "door", "Stage33/door", {-110, -150});
    kit::AddDecoration(ui, "window", "Stage33/window", {-110, 130});
    kit::AddDecoration(ui, "sleeping", "Stage33/sleeping", {-110, 130});
    engine::Object* awake =
        kit::AddDecoration(ui, "obj2", "Stage33/awake", {-110, 130})->gameObject();
    awake->SetActive(false);

    engine::Object* bell = kit::AddImage(ui, "doorbell", "Stage33/bell", {130, -110})->gameObject();
    // Start looks for this button on the same object; without it no ring would be counted.
    bell->AddComponent<engine::Button>();
    // Hangs over the bell; taps on it stay on it.
    engine::Object* poster =
        kit::AddImage(ui, "poster", "Stage33/poster", {130, -110})->gameObject();

    auto* stage = frame.Add<Stage33>(bell);
    stage->obj1 = poster;
    stage->obj2 = awake;
    poster->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                       &Stage33::Move);
}

}  // namespace

QT_REGISTER_STAGE(33, BuildStage33);

}  // namespace stages
