/*
 * Lets a bird be dragged out of a cage and judges the release. A press raises the flag that
 * Update() reads each frame to move the bird, a trigger exit during the drag records that it got
 * out, and MoveEnd() turns that record into a pass or a return to the start. BuildStage76() puts
 * the stage on the bird itself, so gameObject() is the thing being dragged.
 */
#include "stages/051-100/stage_076.h"

namespace stages {

void Stage76::Start() {
    // Taken before any drag, because both a failed release and a wrong try put the bird back here.
    vect3.Remember(*gameObject());
}

void Stage76::Movestart() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage76::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage76::OnTriggerExit2D(engine::Collider2D* /*other*/) {
    num = 1;
}

void Stage76::MoveEnd() {
    Lock = false;
    drag.Release();
    // A release before any trigger exit gives no verdict: the bird goes back without a cross.
    if (num != 1) {
        vect3.Return(*gameObject());
        return;
    }
    PassVerdict();
}

void Stage76::Enter1() {
    WrongVerdict();
}

void Stage76::ResetAfterWrong() {
    vect3.Return(*gameObject());
}

namespace {

constexpr engine::Vec2 kCage{0, 60};
constexpr std::array<float, 6> kBars{-170, -102, -34, 34, 102, 170};

void BuildStage76(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage76Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "快把笼子里的小鸟救出来！", {0, 430}, kit::kHeadingSize);

    // Bird and cage share one centre, so their colliders overlap from the start and pulling them
    // apart gives the exit event.
    engine::Object* bird = kit::AddImage(ui, "xiaoniao", "Stage76/xiaoniao", kCage)->gameObject();
    kit::AddBoxCollider(bird, /*isTrigger=*/true);
    // The cage is drawn over the bird but lets its presses through; the bird touches it until
    // it is out.
    engine::Object* cage =
        kit::AddDecoration(ui, "niaolong", "Stage76/niaolong", kCage)->gameObject();
    kit::AddBoxCollider(cage, /*isTrigger=*/true);
    for (float x : kBars) kit::AddDecoration(cage, "tiao", "Stage76/tiao", {x, 0});
    kit::AddDecoration(cage, "longding", "Stage76/longding", {0, 225});
    kit::AddDecoration(cage, "longdi", "Stage76/longdi", {0, -225});

    auto* stage = frame.Add<Stage76>(bird);
    auto* touch = bird->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage76::Movestart);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage76::MoveEnd);

    kit::AddButton(ui, "kaimen", "打开笼门", {0, -420})
        ->onClick.AddListener(stage, &Stage76::Enter1);
}

}  // namespace

QT_REGISTER_STAGE(76, BuildStage76);

}  // namespace stages
