#include "stages/001-050/stage_029.h"

namespace stages {

namespace {

constexpr const char* kLoad = "an";
constexpr const char* kCarrier = "dneg";

}  // namespace

QT_REGISTER_PROCESS_RESET(&Stage29_Moudel::Reset);

// A visit left while the mover drove (or while "an" touched it) would otherwise pass in its
// first frame without a move.
void Stage29::Start() {
    Stage29_Moudel::Reset();
}

void Stage29::Update() {
    if (game && Stage29_Moudel::canmove) {
        game = false;
        PassVerdict();
        if (obj2) obj2->SetActive(true);
    }
    if (!Stage29_Moudel::canmove) return;
    const float step = kSpeed * static_cast<float>(engine::GetTime().deltaTime);
    transform().Translate(transform().right() * step, engine::Space::World);
}

void Stage29::OnTriggerStay2D(engine::Collider2D* other) {
    if (IsNamed(other, kLoad)) Stage29_Moudel::stay = true;
}

void Stage29::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsNamed(other, kLoad)) {
        Stage29_Moudel::stay = false;
        return;
    }
    if (!IsNamed(other, kCarrier) || !Stage29_Moudel::stay) return;
    Stage29_Moudel::canmove = true;
    engine::Object* carrier = other->gameObject();
    engine::Object* hold = gameObject()->childCount() > kHold ? gameObject()->GetChild(kHold)
                                                              : nullptr;
    if (!hold || carrier->childCount() == 0) {
        engine::log::Warn("stage 29: nothing to take from '{}' or nowhere to hold it",
                          carrier->name());
        return;
    }
    engine::Object* load = carrier->GetChild(0);
    load->SetParent(hold);
    load->transform().SetLocalPosition({0, 0, 0});
}

void Stage29_comment::Start() {
    vars.Remember(*gameObject());
}

void Stage29_comment::Move_self() {
    mousePositionOnScreen = engine::Runtime().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage29_comment::JianCe() {
    // Once the mover drives, the stage has passed: letting go is no longer a try.
    if (Stage29_Moudel::canmove) return;
    if (SamePosition(transform().position(), vars.home()) || Stage29_Moudel::stay) return;
    WrongVerdict();
    if (obj2) obj2->SetActive(true);
    Stage29_Moudel::Reset();
}

void Stage29_comment::Return() {
    if (Stage29_Moudel::canmove) return;
    vars.Return(*gameObject());
    // "an" rides on the piece: going home it leaves the mover together with the piece, which
    // is no pass, whichever of the two ends the engine reports first.
    Stage29_Moudel::stay = false;
}

namespace {

constexpr engine::Vec2 kHookAt{150, 190};
constexpr engine::Vec2 kTruckAt{-130, -285};

// The truck: its children are, in order, the cab, the wheels, the hold (its third child) and
// the bubble shown as it drives off.
engine::Object* AddTruck(engine::Object* ui, const StageFrame& frame) {
    engine::Object* truck = kit::AddImage(ui, "truck", "Stage29/truck", kTruckAt)->gameObject();
    kit::AddBoxCollider(truck, /*isTrigger=*/true);
    kit::AddDecoration(truck, "cab", "Stage29/cab", {165, 25});
    kit::AddDecoration(truck, "wheels", "Stage29/wheels", {0, -95});
    kit::AddGroup(truck, "hold", {-60, 0}, kit::SpriteSize("Stage29/box"));
    engine::Object* bubble = kit::AddDecoration(truck, "go", "Stage29/go", {110, 150})
                                 ->gameObject();
    bubble->SetActive(false);
    auto* mover = frame.Add<Stage29>(truck);
    mover->obj2 = bubble;
    return truck;
}

// The crane's hook "dneg" with the box "an" hanging from it (its first child) and a piece of
// rope up to the jib.
void AddHook(engine::Object* ui, const StageFrame& frame) {
    engine::Object* hook = kit::AddImage(ui, kCarrier, "Stage29/hook", kHookAt)->gameObject();
    kit::AddBoxCollider(hook);
    engine::Object* box = kit::AddImage(hook, kLoad, "Stage29/box", {0, -95})->gameObject();
    kit::AddBoxCollider(box);
    kit::AddDecoration(hook, "rope", "Stage29/rope", {0, 90});

    auto* piece = frame.Add<Stage29_comment>(hook);
    engine::Object* broken =
        kit::AddDecoration(ui, "broken", "Stage29/broken", {0, -585})->gameObject();
    broken->SetActive(false);
    piece->obj2 = broken;
    auto* touch = hook->AddComponent<engine::EventTrigger>();
    // The hook takes the press itself, so that the release comes back to it.
    touch->On(engine::PointerEventKind::PointerDown);
    touch->Bind(engine::PointerEventKind::Drag, piece, &Stage29_comment::Move_self);
    touch->Bind(engine::PointerEventKind::PointerUp, piece, &Stage29_comment::JianCe);
    touch->Bind(engine::PointerEventKind::PointerUp, piece, &Stage29_comment::Return);
}

void BuildStage29(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage29Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把箱子装上卡车，让卡车开走！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "jib", "Stage29/jib", {100, 345});
    kit::AddDecoration(ui, "road", "Stage29/road", {0, -470});
    AddTruck(ui, frame);
    AddHook(ui, frame);
}

}  // namespace

QT_REGISTER_STAGE(29, BuildStage29);

}  // namespace stages
