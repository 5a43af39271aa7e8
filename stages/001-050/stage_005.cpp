/*
 * Lets the player drag a snack that runs off to one of five spots whenever it is let go, and
 * passes once it touches the mouth while held. A press sets `isOn` and stops the run; a release
 * does the opposite and draws the next spot. A contact while held changes the mouth's picture and
 * schedules Eat, which hides the food and announces the pass.
 */
#include "stages/001-050/stage_005.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/services.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "stages/common/pointer_drag.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

Stage5::Stage5() {
    // Invoke finds Eat by this name.
    RegisterMethod("Eat", &Stage5::Eat);
    RegisterMethod("Succed", &Stage5::Succed);
}

// Copies the spots' world positions, the space in which Update moves the food. BuildStage5 assigns
// the spots after adding the component, so the constructor would be too early; an unset spot
// leaves its entry unchanged.
void Stage5::Start() {
    const engine::Ref<engine::Object>* spots[] = {&runSpot1, &runSpot2, &runSpot3, &runSpot4,
                                                  &runSpot5};
    for (size_t i = 0; i < vars.size(); ++i)
        if (*spots[i]) vars[i] = (*spots[i])->transform().position();
}

void Stage5::starmove() {
    isOn = true;
    move = false;
}

void Stage5::Move() {
    FollowPointer(*gameObject(), camera.get());
}

void Stage5::UpMove() {
    isOn = false;
    move = true;
    // Drawn once per release, so the food keeps to one target until it is pressed again.
    Randome = engine::Engine::Get().services().random().Range(0, 5);
}

void Stage5::Update() {
    if (!move) return;
    const engine::Vec3 at = transform().position();
    const engine::Vec3 to = vars[Randome];
    const float step = kRunSpeed * static_cast<float>(engine::GetTime().deltaTime);
    const float left = engine::Vec3::Distance(at, to);
    // With 10 left and a step of 4 the food covers 0.4 of the way; with 3 left it lands on the
    // spot. Landing also covers a distance of 0, which would otherwise be divided by.
    transform().SetPosition(left <= step ? to : at + (to - at) * (step / left));
}

void Stage5::OnTriggerEnter2D(engine::Collider2D*) {
    // Food that touches the mouth while running free is not eaten.
    if (!isOn) return;
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage5/1"));
    // Keeps this picture in view for 0.3 seconds; letting go meanwhile does not cancel Eat.
    Invoke("Eat", 0.3f);
}

void Stage5::Eat() {
    gameObject()->SetActive(false);
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage5/2"));
    AnnouncePass(*this, yes.get());
}

void Stage5::Succed() {
    PassReport(*this);
}

namespace {

// Where the food runs to: the corners and the bottom, clear of the mouth.
constexpr engine::Vec2 kRunSpots[] = {
    {-250, -120}, {250, -120}, {-260, -480}, {260, -480}, {0, -540},
};

void BuildStage5(engine::Scene&) {
    const engine::Color face{0.96f, 0.55f, 0.45f};
    kit::Placeholder("Stage5/0", face, "大嘴巴", {320, 240});
    kit::Placeholder("Stage5/1", face, "啊呜！", {320, 240});
    kit::Placeholder("Stage5/2", face, "吃饱了", {320, 240});
    kit::Placeholder("Stage5/food", {0.98f, 0.82f, 0.40f}, "点心", {130, 130}, "circle");

    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0});
    engine::Object* ui = kit::AddCanvas("Stage5Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "大嘴巴饿了，喂它吃点心！", {0, 430}, kit::kHeadingSize);

    auto* mouth = kit::AddImage(ui, "mouth", "Stage5/0", {0, 190}, {320, 240});
    kit::AddBoxCollider(mouth->gameObject());

    engine::Object* food =
        kit::AddImage(ui, "food", "Stage5/food", {0, -320}, {130, 130})->gameObject();
    // The trigger sits on the food beside Stage5, whose OnTriggerEnter2D handles the contact.
    kit::AddCircleCollider(food, /*isTrigger=*/true)->radius = 60;
    auto* stage = food->AddComponent<Stage5>();
    stage->image = mouth;
    stage->yes = frame.tick;
    stage->camera = frame.camera;
    engine::Ref<engine::Object>* spots[] = {&stage->runSpot1, &stage->runSpot2, &stage->runSpot3,
                                            &stage->runSpot4, &stage->runSpot5};
    // The groups only mark positions, which Start reads.
    for (int i = 0; i < 5; ++i)
        *spots[i] = kit::AddGroup(ui, "runSpot" + std::to_string(i + 1), kRunSpots[i], {10, 10});

    auto* touch = food->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage5::starmove);
    touch->Bind(engine::PointerEventKind::Drag, stage, &Stage5::Move);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage5::UpMove);
}

}  // namespace

QT_REGISTER_STAGE(5, BuildStage5);

}  // namespace stages
