#include "stages/051-100/stage_090.h"

namespace stages {

namespace {

// PointerFollowDrag, keeping the pointer bookkeeping of the component that drags.
void Follow(engine::Object& object, const engine::Camera* camera, engine::Vec3& onScreen,
            engine::Vec3& inWorld) {
    onScreen = engine::Engine::Get().input().mousePosition();
    inWorld = PointerInWorld(camera);
    FollowPointer(object, camera);
}

}  // namespace

// ---- the boxes

void Stage90::OnMove() {
    Follow(*gameObject(), camera.get(), mousePositionOnScreen, mousePositionInWorld);
}

// ---- the boy

bool Stage90Main::InWorkingLift() const {
    const engine::Object* door = gameObject()->parent();
    return door && door->name() == kWorkingLift;
}

void Stage90Main::OnMove() {
    if (!InWorkingLift()) Lock = true;
}

void Stage90Main::Update() {
    if (Lock) Follow(*gameObject(), camera.get(), mousePositionOnScreen, mousePositionInWorld);
}

void Stage90Main::OnMoveEnd() {
    Lock = false;
    engine::Collider2D* door = col.collider();
    if (!door) return;
    gameObject()->SetParent(door->gameObject());
    transform().SetLocalPosition({0, 0, 0});
}

void Stage90Main::Click() {
    if (!InWorkingLift()) return;
    if (dianti) dianti->SetActive(true);
    PassVerdict();
}

// ---- the scene

namespace {

// Canvas pixels. Three lift doors along the lobby wall; the boxes stand in front of the
// working one, on the right; the boy waits in the hall below.
constexpr float kDoorsY = 60;
constexpr float kDoorStep = 230;
constexpr engine::Vec2 kBoyAt{-150, -380};
// Narrower than the doors' pictures, so that the boy, narrower than the gaps between the
// door spans, never touches two doors at once: a drop is judged by the last contact only.
constexpr engine::Vec2 kDoorSpan{100, 300};

engine::Object* AddDoor(engine::Object* ui, const char* name, const char* sprite, float x) {
    engine::Object* door = kit::AddDecoration(ui, name, sprite, {x, kDoorsY})->gameObject();
    kit::AddBoxCollider(door, /*isTrigger=*/true)->size = kDoorSpan;
    return door;
}

void BuildStage90(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 3.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage90Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小明家住30楼，快送他回家！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "floor", "Stage90/floor", {0, -110});

    AddDoor(ui, "2", "Stage90/broken", -kDoorStep);
    AddDoor(ui, "3", "Stage90/broken", 0);
    engine::Object* lift = AddDoor(ui, Stage90Main::kWorkingLift, "Stage90/lift", kDoorStep);
    engine::Object* dianti =
        kit::AddDecoration(ui, "dianti", "Stage90/dianti", {kDoorStep, kDoorsY + 205})
            ->gameObject();
    dianti->SetActive(false);

    engine::Object* boxes = kit::AddImage(ui, "zhixiang", "Stage90/zhixiang",
                                          lift->transform().anchoredPosition() + engine::Vec2{0, -10})
                                ->gameObject();
    auto* free = frame.Add<Stage90>(boxes);
    boxes->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, free,
                                                      &Stage90::OnMove);

    engine::Object* boy = kit::AddImage(ui, "xiaoming", "Stage90/xiaoming", kBoyAt)->gameObject();
    kit::AddBoxCollider(boy, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage90Main>(boy);
    stage->dianti = dianti;
    auto* touch = boy->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage90Main::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage90Main::OnMoveEnd);
    touch->Bind(engine::PointerEventKind::PointerClick, stage, &Stage90Main::Click);
}

}  // namespace

QT_REGISTER_STAGE(90, BuildStage90);

}  // namespace stages
