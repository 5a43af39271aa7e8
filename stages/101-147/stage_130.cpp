/*
 * Opens a window for a few seconds and passes when the dragged bird touches it in that time.
 * Stage130 runs the mirror and the window, and Stage130Main on the bird handles the drag and the
 * verdict. They share Stage130's Lock, which allows the timed Close until the bird clears it.
 */
#include "stages/101-147/stage_130.h"

namespace stages {

Stage130::Stage130() {
    // Makes Close known under the string that ChuangKu hands to Invoke.
    RegisterMethod("Close", &Stage130::Close);
}

void Stage130::JingZi() {
    if (game1 && !game1->activeSelf()) game1->SetActive(true);
}

void Stage130::ChuangKu() {
    // A press while the window is open is ignored, so it neither prolongs the opening nor queues a
    // second Close.
    if (!game2 || game2->activeSelf()) return;
    game2->SetActive(true);
    Invoke("Close", kOpenSeconds);
}

void Stage130::Close() {
    // A Close still pending when the bird gets out finds Lock cleared and leaves the window open.
    if (Lock && game2) game2->SetActive(false);
}

void Stage130Main::Start() {
    engine::Object* bg = engine::Find("bg");
    stage130 = bg ? bg->GetComponent<Stage130>() : nullptr;
    // The stage can still be passed without the link; what is lost is the hold on the window.
    if (!stage130) engine::log::Warn("Stage130Main: no Stage130 on an active \"bg\"; the window will close");
}

void Stage130Main::OnMove() {
    drag.Press(camera.get());
}

void Stage130Main::MoveEnd() {
    drag.Release();
}

void Stage130Main::Update() {
    // Called on every frame, held or not, so drag alone knows whether a finger is down. Nothing
    // here moves the bird back after a release.
    drag.Step(*gameObject(), camera.get());
}

// Passes on contact, without waiting for the release. The other collider is not examined, because
// BuildStage130 gives one just to the window and the bird.
void Stage130Main::OnTriggerEnter2D(engine::Collider2D*) {
    if (stage130) stage130->Lock = false;
    if (game1) game1->SetActive(true);
    if (image1) image1->SetActive(true);
    PassVerdict();
}

namespace {

// Canvas pixels.
constexpr engine::Vec2 kWallAt{0, 100};
constexpr engine::Vec2 kWindowAt{150, 230};
constexpr engine::Vec2 kMirrorAt{-190, 200};
constexpr engine::Vec2 kBirdAt{-60, -90};
constexpr float kButtonsY = -400;

void BuildStage130(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage130Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小鸟飞出房间", {0, 430}, kit::kHeadingSize);

    // Put on the frame's root, which Stage130Main::Start looks up by the name "bg".
    auto* room = frame.root->AddComponent<Stage130>();
    kit::AddDecoration(ui, "qiang", "Stage130/qiang", kWallAt);
    kit::AddDecoration(ui, "chuangkuang", "Stage130/chuangkuang", kWindowAt);
    engine::Object* window =
        kit::AddDecoration(ui, "chuanghu", "Stage130/chuanghu", kWindowAt)->gameObject();
    // The collider belongs to the open window, which starts hidden, so the bird has nothing to
    // touch until ChuangKu shows it.
    kit::AddBoxCollider(window, /*isTrigger=*/true);
    window->SetActive(false);
    room->game2 = window;
    kit::AddDecoration(ui, "jingzi", "Stage130/jingzi", kMirrorAt);
    engine::Object* reflection =
        kit::AddDecoration(ui, "daoying", "Stage130/daoying", kMirrorAt)->gameObject();
    reflection->SetActive(false);
    room->game1 = reflection;

    engine::Object* outside =
        kit::AddDecoration(ui, "feizoule", "Stage130/feizoule", {0, -250})->gameObject();
    outside->SetActive(false);
    engine::Object* bird = kit::AddImage(ui, "niao", "Stage130/niao", kBirdAt)->gameObject();
    kit::AddBoxCollider(bird, /*isTrigger=*/true);
    auto* item = frame.Add<Stage130Main>(bird);
    // Not the same as the room's game1, which is the reflection in the mirror.
    item->game1 = outside;
    auto* touch = bird->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, item, &Stage130Main::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, item, &Stage130Main::MoveEnd);

    kit::AddButton(ui, "JingZi", "照镜子", {-180, kButtonsY})
        ->onClick.AddListener(room, &Stage130::JingZi);
    kit::AddButton(ui, "ChuangKu", "开窗户", {180, kButtonsY})
        ->onClick.AddListener(room, &Stage130::ChuangKu);
}

}  // namespace

QT_REGISTER_STAGE(130, BuildStage130);

}  // namespace stages
