/*
 * Runs a small physics puzzle: held buttons shift the person a little each frame, a drag slides
 * the plank along x, and the person's collisions decide the result. The component sits on the
 * person, so the contacts it receives are the person's own. Object names tie the two halves
 * together: the builder names the diamond and the floor, and the collision handler compares
 * against the same strings. A wrong result comes back by name to a registered method, which counts
 * the try and then restarts.
 */
#include "stages/001-050/stage_010.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "shell/widgets/repeat_button.h"
#include "stages/common/drop_target.h"
#include "stages/common/pointer_drag.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

Stage10::Stage10() {
    RegisterMethod("Succed", &Stage10::Succed);
    // OnCollisionEnter2D passes this name as a string, so the two must match letter for letter.
    RegisterMethod("Loser", &Stage10::Loser);
}

void Stage10::Walk(float direction) {
    // Scaling by the frame time keeps the pace the same at any frame rate: a frame of 0.02 s moves
    // the person 0.02 units.
    const float step = kWalkSpeed * static_cast<float>(engine::GetTime().deltaTime);
    transform().Translate({direction * step, 0, 0});
}

void Stage10::HumenrightMove() {
    Walk(1);
}

void Stage10::HumenliftMove() {
    Walk(-1);
}

void Stage10::ObjMove() {
    if (!obj) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*obj, camera.get(), Axis::X);
}

void Stage10::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Contact with the pillars or the plank matches neither name, so standing and walking on them
    // has no result.
    if (IsNamed(collision.collider, "zuan")) {
        AnnouncePass(*this, yes.get());
    } else if (IsNamed(collision.collider, "di")) {
        AnnounceWrong(*this, rong.get(), kWrongDelay, "Loser");
    }
}

void Stage10::Succed() {
    PassReport(*this);
}

void Stage10::Loser() {
    WrongTryCount(*this);
    StageRestart(*this, path);
}

namespace {

// Two stone pillars with a pit between them; the plank lies on the right pillar, flush with
// its top, and bridges the pit once dragged into it. Canvas pixels.
constexpr float kPillarTop = 0;
constexpr float kFloorTop = -380;
constexpr engine::Vec2 kPillarSize{270, kPillarTop - kFloorTop};
// The pit is 180 wide: the person, 80 wide, fits into it and falls, while the plank, 190 wide,
// spans it with 5 over at each end when centred.
constexpr float kPitHalfWidth = 90;
constexpr engine::Vec2 kPlankSize{190, 36};
constexpr engine::Vec2 kGripSize{210, 120};
constexpr engine::Vec2 kPersonSize{80, 130};
constexpr engine::Vec2 kDiamondSize{80, 80};

// The sizes here repeat the constants above as plain numbers, such as 270 by 380 for kPillarSize,
// so a change to one needs the same change to the other.
void DescribePictures() {
    kit::Placeholder("Stage10/pillar", {0.62f, 0.60f, 0.58f}, "石柱", {270, 380}, "rect");
    kit::Placeholder("Stage10/floor", {0.35f, 0.24f, 0.18f}, "坑底", {1600, 100}, "rect");
    kit::Placeholder("Stage10/plank", {0.80f, 0.58f, 0.32f}, "木板", {190, 36}, "rect");
    kit::Placeholder("Stage10/person", {0.30f, 0.50f, 0.85f}, "小人", {80, 130}, "rounded");
    kit::Placeholder("Stage10/diamond", {0.55f, 0.90f, 1.0f}, "钻石", {80, 80}, "circle");
}

// A picture that stands in the way: a solid collider without a body of its own.
engine::Object* AddSolid(engine::Object* ui, const std::string& name, const std::string& sprite,
                         engine::Vec2 pos, engine::Vec2 size) {
    engine::Image* image = kit::AddImage(ui, name, sprite, pos, size);
    // Kept out of pointer hits: the diamond overlaps the plank's grip at the start and must not
    // take its press.
    image->raycastTarget = false;
    kit::AddBoxCollider(image->gameObject());
    return image->gameObject();
}

shell::RepeatButton* AddHoldButton(engine::Object* parent, const std::string& name,
                                   const std::string& label, engine::Vec2 pos) {
    constexpr engine::Vec2 kSize{220, 130};
    engine::Object* o = kit::AddImage(parent, name, "UI/button", pos, kSize)->gameObject();
    kit::AddText(o, "Text", label, {}, kit::kButtonTextSize, kit::color::kInk, kSize);
    return o->AddComponent<shell::RepeatButton>();
}

void BuildStage10(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage10Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小人拿到对面的钻石！", {0, 430}, kit::kHeadingSize);

    // The centre lies halfway between the top at 0 and the floor at -380, so at -190; sideways it
    // is 90 + 135 = 225 from the middle.
    const float pillarY = (kPillarTop + kFloorTop) / 2;
    const float pillarX = kPitHalfWidth + kPillarSize.x / 2;
    AddSolid(ui, "pillarLeft", "Stage10/pillar", {-pillarX, pillarY}, kPillarSize);
    AddSolid(ui, "pillarRight", "Stage10/pillar", {pillarX, pillarY}, kPillarSize);
    // Wider than the screen, so a walk off either edge lands on it too.
    AddSolid(ui, "di", "Stage10/floor", {0, kFloorTop - 50}, {1600, 100});
    AddSolid(ui, "zuan", "Stage10/diamond", {280, kPillarTop + kDiamondSize.y / 2}, kDiamondSize);

    // The plank takes the pointer for its drag and carries the person across.
    engine::Object* plank =
        kit::AddImage(ui, "obj", "Stage10/plank",
                      {kPitHalfWidth + kPlankSize.x / 2, kPillarTop - kPlankSize.y / 2}, kPlankSize)
            ->gameObject();
    kit::AddBoxCollider(plank);
    // Thin as it is, the plank is grabbed by a finger-sized, invisible grip around it.
    kit::AddBlock(plank, "grip", {1, 1, 1, 0}, {}, kGripSize);

    // Starts 2 above the pillar top, so the colliders don't overlap at first and the body settles
    // onto the stone.
    engine::Image* body = kit::AddImage(ui, "person", "Stage10/person",
                                        {-150, kPillarTop + kPersonSize.y / 2 + 2}, kPersonSize);
    body->raycastTarget = false;
    engine::Object* person = body->gameObject();
    auto* rb = person->AddComponent<engine::Rigidbody2D>();
    // Without this the box could tip over at a pillar's edge.
    rb->SetConstraints(engine::kFreezeRotation);
    kit::AddBoxCollider(person);

    auto* stage = person->AddComponent<Stage10>();
    stage->obj = plank;
    stage->yes = frame.tick;
    stage->rong = frame.cross;
    stage->camera = frame.camera;

    auto* drag = plank->AddComponent<engine::EventTrigger>();
    drag->Bind(engine::PointerEventKind::Drag, stage, &Stage10::ObjMove);
    AddHoldButton(ui, "LeftButton", "向左走", {-200, -540})
        ->onPress.AddListener(stage, &Stage10::HumenliftMove);
    AddHoldButton(ui, "RightButton", "向右走", {200, -540})
        ->onPress.AddListener(stage, &Stage10::HumenrightMove);
    kit::AddText(ui, "HowTo", "按住按钮走路", {0, 360}, kit::kSmallSize);
}

}  // namespace

QT_REGISTER_STAGE(10, BuildStage10);

}  // namespace stages
