#include "stages/001-050/stage_010.h"

namespace stages {

void Stage10::Walk(float direction) {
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
    if (IsNamed(collision.collider, "zuan")) {
        PassVerdict();
    } else if (IsNamed(collision.collider, "di")) {
        WrongVerdict();
    }
}

namespace {

constexpr engine::Vec2 kHoldSize{220, 130};

// Two stone pillars with a pit between them; the plank lies on the right pillar, flush with
// its top, and bridges the pit once dragged into it. Canvas pixels.
constexpr float kPillarTop = 0;
constexpr float kFloorTop = -380;
constexpr engine::Vec2 kPillarSize{270, kPillarTop - kFloorTop};
constexpr float kPitHalfWidth = 90;
constexpr engine::Vec2 kPlankSize{190, 36};
constexpr engine::Vec2 kGripSize{210, 120};
constexpr engine::Vec2 kPersonSize{80, 130};
constexpr engine::Vec2 kDiamondSize{80, 80};

// A picture that stands in the way: a solid collider without a body of its own.
engine::Object* AddSolid(engine::Object* ui, const std::string& name, const std::string& sprite,
                         engine::Vec2 pos) {
    engine::Object* solid = kit::AddDecoration(ui, name, sprite, pos)->gameObject();
    kit::AddBoxCollider(solid);
    return solid;
}

void BuildStage10(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage10Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小人拿到对面的钻石！", {0, 430}, kit::kHeadingSize);

    const float pillarY = (kPillarTop + kFloorTop) / 2;
    const float pillarX = kPitHalfWidth + kPillarSize.x / 2;
    AddSolid(ui, "pillarLeft", "Stage10/pillar", {-pillarX, pillarY});
    AddSolid(ui, "pillarRight", "Stage10/pillar", {pillarX, pillarY});
    // 1600 wide, more than the screen, so a walk off either edge lands on it too.
    AddSolid(ui, "di", "Stage10/floor", {0, kFloorTop - 50});
    AddSolid(ui, "zuan", "Stage10/diamond", {280, kPillarTop + kDiamondSize.y / 2});

    // The plank takes the pointer for its drag and carries the person across.
    engine::Object* plank =
        kit::AddImage(ui, "obj", "Stage10/plank",
                      {kPitHalfWidth + kPlankSize.x / 2, kPillarTop - kPlankSize.y / 2})
            ->gameObject();
    kit::AddBoxCollider(plank);
    // Thin as it is, the plank is grabbed by a finger-sized, invisible grip around it.
    kit::AddBlock(plank, "grip", {1, 1, 1, 0}, {}, kGripSize);

    engine::Object* person = kit::AddDecoration(ui, "person", "Stage10/person",
                                                {-150, kPillarTop + kPersonSize.y / 2 + 2})
                                 ->gameObject();
    auto* rb = person->AddComponent<engine::Rigidbody2D>();
    rb->SetConstraints(engine::kFreezeRotation);
    kit::AddBoxCollider(person);

    auto* stage = frame.Add<Stage10>(person);
    stage->obj = plank;

    auto* drag = plank->AddComponent<engine::EventTrigger>();
    drag->Bind(engine::PointerEventKind::Drag, stage, &Stage10::ObjMove);
    AddHoldButton(ui, "LeftButton", "向左走", {-200, -540}, kHoldSize)
        ->onPress.AddListener(stage, &Stage10::HumenliftMove);
    AddHoldButton(ui, "RightButton", "向右走", {200, -540}, kHoldSize)
        ->onPress.AddListener(stage, &Stage10::HumenrightMove);
    kit::AddText(ui, "HowTo", "按住按钮走路", {0, 360}, kit::kSmallSize);
}

}  // namespace

QT_REGISTER_STAGE(10, BuildStage10);

}  // namespace stages
