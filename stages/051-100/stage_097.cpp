/*
 * Lets the fish be carried to the cat. The press only sets Lock; Update then places the fish at
 * the pointer every frame, even while the finger rests, until MoveEnd clears Lock and either
 * passes on the contact in `col` or restores the position saved in Start.
 */
#include "stages/051-100/stage_097.h"

namespace stages {

void Stage97::Start() {
    vector3 = transform().position();
}

void Stage97::OnMove() {
    Lock = true;
}

void Stage97::Update() {
    if (!Lock) return;
    vect1 = engine::Engine::Get().input().mousePosition();
    vect2 = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage97::MoveEnd() {
    Lock = false;
    // A plain tap ends here too: with nothing touched, the fish goes back to where it started.
    if (!col.collider()) {
        transform().SetPosition(vector3);
        return;
    }
    PassVerdict();
}

namespace {

void BuildStage97(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage97Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小猫饿坏了，快帮帮它！", {0, 430}, kit::kHeadingSize);

    engine::Object* cat = kit::AddDecoration(ui, "cat", "Stage97/cat", {-140, 80})->gameObject();
    // Only the cat can be touched. The bowl below it has no collider, so a fish dropped there
    // passes only if it also overlaps the cat.
    kit::AddBoxCollider(cat, /*isTrigger=*/true);
    kit::AddDecoration(ui, "bowl", "Stage97/bowl", {-140, -120});
    kit::AddDecoration(ui, "yarn", "Stage97/yarn", {190, 200});
    kit::AddDecoration(ui, "plate", "Stage97/plate", {160, -380});

    engine::Object* fish = kit::AddImage(ui, "fish", "Stage97/fish", {160, -330})->gameObject();
    kit::AddBoxCollider(fish, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage97>(fish);
    auto* touch = fish->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage97::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage97::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(97, BuildStage97);

}  // namespace stages
