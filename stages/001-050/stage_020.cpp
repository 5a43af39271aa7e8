/*
 * Runs the puzzle of putting an elephant into a fridge, with the state split between the door and
 * the elephant. The elephant follows the pointer and, released on the fridge body, hands itself to
 * Drop on the door; Drop takes it in or sends it home with a wrong verdict. Taps on the door go
 * through Swing, and the tap that shuts it on the elephant announces the pass. Apart from the
 * puzzle, Stage20 moves the saved progress on at entry.
 */
#include "stages/001-050/stage_020.h"

#include "core/user_data.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

constexpr int kUnlockFrom = 20;

// Sorting orders: the fridge, the elephant inside it, the door over both; the free elephant
// over everything.
constexpr int kBodyOrder = kit::kOrderStage + 1;
constexpr int kInsideOrder = kit::kOrderStage + 2;
constexpr int kDoorOrder = kit::kOrderStage + 3;
// Above kDoorOrder, so the elephant stays visible while it is dragged across the door; GoInto
// lowers it to kInsideOrder, where the shut door hides it.
constexpr int kFreeOrder = kit::kOrderStage + 10;

constexpr engine::Vec3 kFridgeAt{1.3f, -0.9f, 0};
constexpr engine::Vec2 kFridgeSize{2.6f, 4.4f};
constexpr float kOpenDoorWidth = 0.9f;

}  // namespace

void Stage20::Start() {
    core::UserData& user = core::UserData::Instance();
    // Equality keeps progress from being lowered or skipped: 20 becomes 21 and is saved, while 19
    // and 35 stay as they are.
    if (user.maxLevel != kUnlockFrom) return;
    user.maxLevel = kUnlockFrom + 1;
    user.SaveData();
}

// ---- the fridge

Stage20Fridge::Stage20Fridge() {
    RegisterMethod("Succed", &Stage20Fridge::Succed);
    RegisterMethod("Rong", &Stage20Fridge::Rong);
}

// Swings first, so the test below sees the door's new state. Drop takes the elephant in through an
// open door, so the next tap is the one that shuts it and passes; over then makes later taps do
// nothing.
void Stage20Fridge::OnMouseDown() {
    if (over) return;
    Swing(!open);
    if (!open && holding_) {
        over = true;
        AnnouncePass(*this, yes.get());
    }
}

void Stage20Fridge::Swing(bool toOpen) {
    open = toOpen;
    // Shut, the door covers the fridge; open, it stands as a narrow leaf at its right side.
    engine::Vec3 at = body ? body->transform().position() : transform().position();
    auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
    // The offset starts from the body's middle, not the door's last place, so repeated taps do not
    // add up. Open, the door stands at 1.3 + (2.6 + 0.9) / 2 = 3.05, its left edge at 2.6, where
    // the fridge ends.
    if (open) at.x += (kFridgeSize.x + kOpenDoorWidth) / 2;
    transform().SetPosition(at);
    if (renderer) renderer->SetSprite(kit::LoadSprite(open ? "Stage20/menkai" : "Stage20/men"));
    // The collider changes with the picture, so the open door takes taps on its narrow leaf and no
    // longer across the fridge.
    if (box) box->size = {open ? kOpenDoorWidth : kFridgeSize.x, kFridgeSize.y};
}

// Taking the elephant in is not yet the pass, which waits for the door. A wrong drop is not
// counted here but in Rong.
void Stage20Fridge::Drop(Stage20Elephant& elephant) {
    if (open && body) {
        elephant.GoInto(*body);
        holding_ = true;
        return;
    }
    elephant.home.Return(*elephant.gameObject());
    AnnounceWrong(*this, rong.get());
}

void Stage20Fridge::Succed() {
    PassReport(*this);
}

void Stage20Fridge::Rong() {
    WrongTryCount(*this);
    if (rong) rong->SetActive(false);
}

// ---- the elephant

void Stage20Elephant::OnMouseDown() {
    // An elephant already inside never starts a drag, and the drag and release handlers do nothing
    // without one.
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

// Nothing sets inside back, so the move is final. At scale 0.55 the picture of 300 by 240 becomes
// 165 by 132 and fits the fridge's 260 by 440.
void Stage20Elephant::GoInto(const engine::Object& fridgeBody) {
    inside = true;
    transform().SetPosition(fridgeBody.transform().position());
    transform().SetLocalScale({kInsideScale, kInsideScale, 1});
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
        renderer->SetSortingOrder(kInsideOrder);
}

// ---- the scene

namespace {

void DescribePictures() {
    // World units times 100 give the picture size: 2.6 by 4.4 becomes 260 by 440, so the pictures
    // follow when kFridgeSize changes.
    const engine::Vec2 fridge{kFridgeSize.x * 100, kFridgeSize.y * 100};
    kit::Placeholder("Stage20/bingxiang", {0.86f, 0.93f, 0.97f}, "冰箱里面", fridge, "rect");
    kit::Placeholder("Stage20/men", {0.62f, 0.80f, 0.92f}, "冰箱门", fridge, "rounded");
    kit::Placeholder("Stage20/menkai", {0.62f, 0.80f, 0.92f}, "门",
                     {kOpenDoorWidth * 100, fridge.y}, "rounded");
    kit::Placeholder("Stage20/daxiang", {0.60f, 0.62f, 0.68f}, "大象", {300, 240}, "circle");
    kit::Placeholder("Stage20/di", {0.78f, 0.70f, 0.58f}, "", {720, 60}, "rect");
}

void BuildStage20(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0});
    frame.root->AddComponent<Stage20>();
    engine::Object* ui = kit::AddCanvas("Stage20Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把大象装进冰箱里", {0, 430}, kit::kTitleSize)->raycastTarget =
        false;
    // Puts the middle at -0.9 - 2.2 - 0.3 = -3.4; the strip is 0.6 high, so its top meets the
    // fridge's bottom at -3.1.
    kit::AddSprite(nullptr, "di", "Stage20/di", {0, kFridgeAt.y - kFridgeSize.y / 2 - 0.3f, 0});

    engine::Object* body = kit::AddSprite(nullptr, Stage20Fridge::kBodyName, "Stage20/bingxiang",
                                          kFridgeAt, kBodyOrder)
                               ->gameObject();
    // A trigger, so that the elephant gets the enter and exit calls that feed its drop target.
    kit::AddBoxCollider(body, /*isTrigger=*/true);

    engine::Object* door =
        kit::AddSprite(nullptr, "men", "Stage20/men", kFridgeAt, kDoorOrder)->gameObject();
    kit::AddBoxCollider(door);
    auto* fridge = door->AddComponent<Stage20Fridge>();
    fridge->body = body;
    fridge->yes = frame.tick;
    fridge->rong = frame.cross;

    engine::Object* elephant =
        kit::AddSprite(nullptr, "daxiang", "Stage20/daxiang", {-1.85f, -1.6f, 0}, kFreeOrder)
            ->gameObject();
    kit::AddBoxCollider(elephant);
    auto* dragged = elephant->AddComponent<Stage20Elephant>();
    dragged->camera = frame.camera;
    dragged->fridge = fridge;
}

}  // namespace

QT_REGISTER_STAGE(20, BuildStage20);

}  // namespace stages
