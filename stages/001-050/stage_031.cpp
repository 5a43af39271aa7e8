/*
 * Lets the finger drag the fish and ends the stage when its collider enters the sea's. Drag events
 * reach Move; the overlap reaches OnTriggerEnter2D, which reports the pass and sets `game`, the
 * flag Update polls to move the boat. The decoy button reaches Onclick, which reports a wrong try
 * and leaves `game` alone.
 */
#include "stages/001-050/stage_031.h"

namespace stages {

void Stage31::Move() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage31::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsNamed(other, kSea)) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        image->SetOverrideSprite(kit::LoadSprite(kHappySprite));
    game = true;
    PassVerdict();
    if (obj) obj->SetActive(true);
}

void Stage31::Update() {
    if (!game || !obj4) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
    // moves the boat 3 * 0.02 = 0.06 units.
    const float step = kSailSpeed * static_cast<float>(engine::GetTime().deltaTime);
    obj4->transform().Translate({-step, 0, 0});
}

void Stage31::Onclick() {
    WrongVerdict();
}

namespace {

void BuildStage31(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage31Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小鱼被冲上了沙滩，快救救它！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "beach", "Stage31/beach", {0, 140});
    // The name has to equal kSea, because OnTriggerEnter2D recognises the sea by it alone.
    engine::Object* sea = kit::AddDecoration(ui, "hai", "Stage31/sea", {0, -260})->gameObject();
    kit::AddBoxCollider(sea, /*isTrigger=*/true);
    engine::Object* boat =
        kit::AddDecoration(ui, "boat", "Stage31/boat", {170, -130})->gameObject();
    engine::Object* thanks =
        kit::AddDecoration(ui, "obj", "Stage31/thanks", {-170, 40})->gameObject();
    thanks->SetActive(false);

    engine::Object* fish = kit::AddImage(ui, "fish", "Stage31/fish", {-120, 220})->gameObject();
    kit::AddBoxCollider(fish, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage31>(fish);
    stage->obj = thanks;
    stage->obj4 = boat;
    fish->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                     &Stage31::Move);

    kit::AddButton(ui, "feed", "喂小鱼吃饭", {0, -540})
        ->onClick.AddListener(stage, &Stage31::Onclick);
}

}  // namespace

QT_REGISTER_STAGE(31, BuildStage31);

}  // namespace stages
