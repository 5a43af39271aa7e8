/*
 * Runs a drag puzzle in two steps: the sun is dragged and let go, and if it touches a collider at
 * that moment the fish appears, whose tap passes the stage. The trigger callbacks keep `col`
 * current while OnMove moves the sun, and ENMove reads it once at the end of the drag. Start has
 * to store `vect` before a wrong try can send the sun home.
 */
#include "stages/051-100/stage_091.h"

namespace stages {

void Stage91::Start() {
    vect = transform().position();
}

void Stage91::OnMove() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

// Success hides the sun itself, so it cannot be dragged again; the pass still waits for the tap
// handled by OnClick.
void Stage91::ENMove() {
    if (col.collider()) {
        gameObject()->SetActive(false);
        if (game3) game3->SetActive(true);
    } else {
        WrongVerdict();
    }
}

void Stage91::OnClick() {
    PassVerdict();
}

void Stage91::ResetAfterWrong() {
    gameObject()->SetActive(true);
    transform().SetPosition(vect);
    if (game3) game3->SetActive(false);
    // The sun has been moved home by code, so a contact from the failed try must not count at the
    // next release.
    col.Clear();
}

namespace {

// Canvas pixels. The sun in the sky at the top left, the ice block on the ground at the
// right, the cat waiting beside it.
constexpr engine::Vec2 kSunAt{-210, 290};
constexpr engine::Vec2 kIceAt{150, -200};
constexpr engine::Vec2 kCatAt{-170, -250};

void BuildStage91(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage91Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小猫想吃冰块里的鱼，帮帮它！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "ground", "Stage91/ground", {0, -420});
    kit::AddDecoration(ui, "xiaomao", "Stage91/xiaomao", kCatAt);

    engine::Object* ice = kit::AddDecoration(ui, "bingkuai", "Stage91/bingkuai", kIceAt)
                              ->gameObject();
    // The only collider besides the sun's own, so a contact held in `col` means the ice.
    kit::AddBoxCollider(ice);
    engine::Object* fish = kit::AddImage(ui, "game3", "Stage91/yu", kIceAt)->gameObject();
    fish->SetActive(false);

    engine::Object* sun = kit::AddImage(ui, "taiyang", "Stage91/taiyang", kSunAt)->gameObject();
    kit::AddCircleCollider(sun, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage91>(sun);
    stage->game3 = fish;
    auto* drag = sun->AddComponent<engine::EventTrigger>();
    drag->Bind(engine::PointerEventKind::Drag, stage, &Stage91::OnMove);
    drag->Bind(engine::PointerEventKind::EndDrag, stage, &Stage91::ENMove);
    fish->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage91::OnClick);
}

}  // namespace

QT_REGISTER_STAGE(91, BuildStage91);

}  // namespace stages
