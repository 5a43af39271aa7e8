#include "stages/051-100/stage_100.h"

#include <algorithm>

namespace stages {

void Stage100::Start() {
    vector = transform().position();
    if (button) vector1 = button->transform().position();
}

void Stage100::Walk(float direction) {
    if (!Lock1) return;
    const float step = kWalkSpeed * static_cast<float>(engine::GetTime().deltaTime);
    transform().Translate({direction * step, 0, 0});
}

void Stage100::HumenrightMove() {
    Walk(1);
}

void Stage100::HumenliftMove() {
    Walk(-1);
}

void Stage100::UpMove() {
    if (!Lock) return;
    Lock = false;
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>())
        body->AddForce({0, kJumpForce});
}

void Stage100::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    Lock2 = true;
}

void Stage100::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Lock1 = false;
    if (Lock2) {
        PassVerdict();
    } else if (IsNamed(collision.collider, "xuanya")) {
        WrongVerdict();
        transform().SetPosition(vector);
        if (button) button->transform().SetPosition(vector1);
    } else {
        Lock1 = true;
        // Only the ground gives the jump back; the bridge does not.
        if (IsNamed(collision.collider, "dimian")) Lock = true;
    }
}

void Stage100::ResetAfterWrong() {
    Lock = true;
    Lock1 = true;
}

void Stage100Button::Update() {
    if (Lock) {
        vect1 = engine::Engine::Get().input().mousePosition();
        vect2 = PointerInWorld(camera.get());
        FollowPointer(*gameObject(), camera.get());
    }
    engine::Vec3 p = transform().localPosition();
    p.y = std::max(p.y, kMinY);
    p.x = std::clamp(p.x, kMinX, kMaxX);
    transform().SetLocalPosition(p);
}

namespace {

// Canvas pixels. The bridge at its lowest lies flush with the ground, so dragged down into
// the cliff it stops level with both banks; the far bank lies a step lower, so leaving the
// bridge there is a landing, after the goal zone above that bank has been entered.
constexpr engine::Vec2 kBridgeSize{360, 70};
constexpr engine::Vec2 kBridgeStart{0, 150};
constexpr float kGroundTop = Stage100Button::kMinY + kBridgeSize.y / 2;
constexpr float kFarBankTop = kGroundTop - 20;
constexpr float kCliffHalfWidth = 120;
constexpr engine::Vec2 kBankSize{240, 160};
constexpr engine::Vec2 kFarBankSize{240, 140};
constexpr engine::Vec2 kCliffFloorSize{2 * kCliffHalfWidth, 50};
constexpr float kCliffFloorTop = -430;
constexpr engine::Vec2 kGoalSize{240, 200};
constexpr engine::Vec2 kManSize{60, 90};
constexpr engine::Vec2 kFlagSize{70, 130};
constexpr engine::Vec2 kWallSize{20, 1000};
constexpr engine::Vec2 kHoldSize{200, 120};
constexpr float kControlsY = -555;

// A man of mass 0.8 under the usual gravity: the jump's push of 200 for one fixed step gives
// 5 units a second upwards, a hop of about 1.3 units lasting about a second, which carries
// him a unit forward at walking speed: far short of the cliff's 2.4 units.
constexpr float kManMass = 0.8f;

// A picture that stands in the way: a solid collider without a body of its own.
engine::Object* AddSolid(engine::Object* ui, const std::string& name, const std::string& sprite,
                         engine::Vec2 pos) {
    engine::Object* solid = kit::AddDecoration(ui, name, sprite, pos)->gameObject();
    kit::AddBoxCollider(solid);
    return solid;
}

// An invisible solid at each screen edge keeps the man on the screen.
void AddWalls(engine::Object* ui) {
    const float x = kit::kScreenWidth / 2 + kWallSize.x / 2;
    kit::AddBoxCollider(kit::AddGroup(ui, "leftWall", {-x, 0}, kWallSize));
    kit::AddBoxCollider(kit::AddGroup(ui, "rightWall", {x, 0}, kWallSize));
}

void AddLandscape(engine::Object* ui) {
    const float bankX = kCliffHalfWidth + kBankSize.x / 2;
    AddSolid(ui, "dimian", "Stage100/ground", {-bankX, kGroundTop - kBankSize.y / 2});
    AddSolid(ui, "duian", "Stage100/farBank", {bankX, kFarBankTop - kFarBankSize.y / 2});
    AddSolid(ui, "xuanya", "Stage100/cliff", {0, kCliffFloorTop - kCliffFloorSize.y / 2});
    kit::AddBoxCollider(kit::AddGroup(ui, "zhongdian", {bankX, kFarBankTop + kGoalSize.y / 2},
                                      kGoalSize),
                        /*isTrigger=*/true);
    kit::AddDecoration(ui, "qizi", "Stage100/flag", {bankX + 60, kFarBankTop + kFlagSize.y / 2});
    AddWalls(ui);
}

engine::Button* AddBridge(const StageFrame& frame, engine::Object* ui) {
    engine::Button* bridge = kit::AddButton(ui, "button", "过桥", kBridgeStart, kBridgeSize,
                                            "Stage100/bridge");
    engine::Object* o = bridge->gameObject();
    kit::AddBoxCollider(o);
    auto* drag = frame.Add<Stage100Button>(o);
    auto* touch = o->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, drag, &Stage100Button::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, drag, &Stage100Button::MoveEnd);
    return bridge;
}

Stage100* AddMan(const StageFrame& frame, engine::Object* ui) {
    const float startX = -(kCliffHalfWidth + kBankSize.x / 2) - 20;
    engine::Object* man = kit::AddDecoration(ui, "man", "Stage100/man",
                                             {startX, kGroundTop + kManSize.y / 2 + 2})
                              ->gameObject();
    auto* body = man->AddComponent<engine::Rigidbody2D>();
    body->SetMass(kManMass);
    body->SetConstraints(engine::kFreezeRotation);
    kit::AddBoxCollider(man);
    return frame.Add<Stage100>(man);
}

void BuildStage100(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage100Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小人走到对面的红旗那里！", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "HowTo", "按住按钮走路，点“跳”跳起来", {0, 360}, kit::kSmallSize);

    AddLandscape(ui);
    engine::Button* bridge = AddBridge(frame, ui);
    Stage100* stage = AddMan(frame, ui);
    stage->button = bridge;

    AddHoldButton(ui, "LeftButton", "向左", {-240, kControlsY}, kHoldSize)
        ->onPress.AddListener(stage, &Stage100::HumenliftMove);
    kit::AddButton(ui, "JumpButton", "跳", {0, kControlsY}, kHoldSize)
        ->onClick.AddListener(stage, &Stage100::UpMove);
    AddHoldButton(ui, "RightButton", "向右", {240, kControlsY}, kHoldSize)
        ->onPress.AddListener(stage, &Stage100::HumenrightMove);
}

}  // namespace

QT_REGISTER_STAGE(100, BuildStage100);

}  // namespace stages
