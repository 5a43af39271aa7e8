/*
 * Lets the ice cream be dragged and judges it where it is let go. OnMove starts `drag`, Update
 * steps it each frame, and MoveEnd ends it and reads `col`: with a contact the stage passes,
 * without one the object returns to the position saved in Start.
 */
#include "stages/051-100/stage_096.h"

namespace stages {

void Stage96::Start() {
    vector3 = transform().position();
}

void Stage96::OnMove() {
    drag.Press(camera.get());
}

void Stage96::Update() {
    drag.Step(*gameObject(), camera.get());
}

void Stage96::MoveEnd() {
    // Released on both outcomes and before the position is restored, so a later Step does not
    // carry the ice cream off again.
    drag.Release();
    if (!col.collider()) {
        transform().SetPosition(vector3);
        return;
    }
    PassVerdict();
}

namespace {

void BuildStage96(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage96Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "冰淇淋快要化了，快想想办法！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "sun", "Stage96/sun", {-200, 250});
    kit::AddDecoration(ui, "fan", "Stage96/fan", {-220, -20});
    engine::Object* fridge =
        kit::AddDecoration(ui, "fridge", "Stage96/fridge", {170, 20})->gameObject();
    // Sun, fan and table get no collider, so letting go over them counts as a miss and sends the
    // ice cream back.
    kit::AddBoxCollider(fridge, /*isTrigger=*/true);
    kit::AddDecoration(ui, "table", "Stage96/table", {-120, -400});

    engine::Object* iceCream =
        kit::AddImage(ui, "icecream", "Stage96/icecream", {-120, -300})->gameObject();
    kit::AddBoxCollider(iceCream, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage96>(iceCream);
    auto* touch = iceCream->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage96::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage96::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(96, BuildStage96);

}  // namespace stages
