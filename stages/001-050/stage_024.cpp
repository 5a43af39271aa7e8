#include "stages/001-050/stage_024.h"

namespace stages {

void Stage24::Update() {
    // Also a size the bounds refuse counts: spread past the largest size, the garage is open.
    if (std::optional<engine::Vec3> candidate = pinch.Update(*gameObject()))
        open = candidate->x >= kOpenScale;
}

void Stage24::Move() {
    if (!obj) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*obj, camera.get());
}

void Stage24::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    if (open) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

void BuildStage24(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {-1.6f, 1.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage24Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把大卡车停进车库！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "road", "Stage24/road", {0, -390});

    // Even at its largest the garage keeps clear of where the truck waits.
    engine::Object* garage =
        kit::AddDecoration(ui, "garage", "Stage24/garage", {150, 0})->gameObject();
    kit::AddBoxCollider(garage, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage24>(garage);

    engine::Object* truck = kit::AddImage(ui, "obj", "Stage24/truck", {-150, -390})->gameObject();
    kit::AddBoxCollider(truck);
    stage->obj = truck;
    truck->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                      &Stage24::Move);
}

}  // namespace

QT_REGISTER_STAGE(24, BuildStage24);

}  // namespace stages
