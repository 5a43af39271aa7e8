#include "stages/001-050/stage_020.h"

namespace stages {

namespace {

constexpr int kUnlockFrom = 20;

// Sorting orders: the fridge, the elephant inside it, the door over both; the free elephant
// over everything.
constexpr int kBodyOrder = kit::kOrderStage + 1;
constexpr int kInsideOrder = kit::kOrderStage + 2;
constexpr int kDoorOrder = kit::kOrderStage + 3;
constexpr int kFreeOrder = kit::kOrderStage + 10;

constexpr engine::Vec3 kFridgeAt{1.3f, -0.9f, 0};
constexpr engine::Vec2 kFridgeSize{2.6f, 4.4f};
constexpr float kOpenDoorWidth = 0.9f;

}  // namespace

void Stage20::Start() {
    core::UserData& user = core::UserData::Instance();
    if (user.maxLevel != kUnlockFrom) return;
    user.maxLevel = kUnlockFrom + 1;
    user.SaveData();
}

// ---- the fridge

void Stage20Fridge::OnMouseDown() {
    if (over) return;
    Swing(!open);
    if (!open && holding_) {
        over = true;
        PassVerdict();
    }
}

void Stage20Fridge::Swing(bool toOpen) {
    open = toOpen;
    // Shut, the door covers the fridge; open, it stands as a narrow leaf at its right side.
    engine::Vec3 at = body ? body->transform().position() : transform().position();
    auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (open) at.x += (kFridgeSize.x + kOpenDoorWidth) / 2;
    transform().SetPosition(at);
    if (renderer) renderer->SetSprite(kit::LoadSprite(open ? "Stage20/menkai" : "Stage20/men"));
    if (box) box->size = {open ? kOpenDoorWidth : kFridgeSize.x, kFridgeSize.y};
}

void Stage20Fridge::Drop(Stage20Elephant& elephant) {
    if (open && body) {
        elephant.GoInto(*body);
        holding_ = true;
        return;
    }
    elephant.home.Return(*elephant.gameObject());
    WrongVerdict();
}

// ---- the elephant

void Stage20Elephant::OnMouseDown() {
    dragging_ = !inside;
}

void Stage20Elephant::OnMouseDrag() {
    if (dragging_) FollowPointer(*gameObject(), camera.get());
}

void Stage20Elephant::OnMouseUp() {
    if (!dragging_) return;
    dragging_ = false;
    if (target.Holds(Stage20Fridge::kBodyName) && fridge) {
        fridge->Drop(*this);
    } else {
        home.Return(*gameObject());
    }
}

void Stage20Elephant::GoInto(const engine::Object& fridgeBody) {
    inside = true;
    transform().SetPosition(fridgeBody.transform().position());
    transform().SetLocalScale({kInsideScale, kInsideScale, 1});
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
        renderer->SetSortingOrder(kInsideOrder);
}

// ---- the scene

namespace {

void BuildStage20(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0});
    frame.root->AddComponent<Stage20>();
    engine::Object* ui = kit::AddCanvas("Stage20Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把大象装进冰箱里", {0, 430}, kit::kTitleSize)->raycastTarget =
        false;
    kit::AddSprite(nullptr, "di", "Stage20/di", {0, kFridgeAt.y - kFridgeSize.y / 2 - 0.3f, 0});

    engine::Object* body = kit::AddSprite(nullptr, Stage20Fridge::kBodyName, "Stage20/bingxiang",
                                          kFridgeAt, kBodyOrder)
                               ->gameObject();
    kit::AddBoxCollider(body, /*isTrigger=*/true);

    engine::Object* door =
        kit::AddSprite(nullptr, "men", "Stage20/men", kFridgeAt, kDoorOrder)->gameObject();
    kit::AddBoxCollider(door);
    auto* fridge = frame.Add<Stage20Fridge>(door);
    fridge->body = body;

    engine::Object* elephant =
        kit::AddSprite(nullptr, "daxiang", "Stage20/daxiang", {-1.85f, -1.6f, 0}, kFreeOrder)
            ->gameObject();
    kit::AddBoxCollider(elephant);
    frame.Add<Stage20Elephant>(elephant)->fridge = fridge;
}

}  // namespace

QT_REGISTER_STAGE(20, BuildStage20);

}  // namespace stages
