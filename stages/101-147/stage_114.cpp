/*
 * Lets a medal be dragged onto a podium and hands it over when it is released on the middle step.
 * The contact handlers filter by object name, and MoveEnd only asks whether a target is held at
 * the release. The script sits on the medal itself, because it moves its own object and receives
 * that object's contacts.
 */
#include "stages/101-147/stage_114.h"

namespace stages {

void Stage114::Start() {
    vect3.Remember(*gameObject());
}

void Stage114::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage114::OnTriggerEnter2D(engine::Collider2D* other) {
    // The filter lets the medal brush step "2" while it still touches "1" without losing the
    // target.
    if (IsNamed(other, kTarget)) col.Enter(other);
}

void Stage114::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsNamed(other, kTarget)) col.Exit(other);
}

void Stage114::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage114::MoveEnd() {
    Lock = false;
    drag.Release();
    if (!col.collider()) {
        vect3.Return(*gameObject());
        return;
    }
    gameObject()->SetActive(false);
    PassVerdict();
}

namespace {

struct Step {
    const char* name;
    const char* sprite;
    float x;
};

// Canvas pixels: the podium's steps stand on one floor line, the champion's in the middle.
constexpr std::array<Step, 3> kSteps{{
    {"2", "Stage114/second", -220},
    {Stage114::kTarget, "Stage114/first", 0},
    {"3", "Stage114/third", 220},
}};
constexpr float kFloorY = -60;
constexpr float kRunnerGap = 90;  // from a step's top to its runner's centre
constexpr engine::Vec2 kMedalAt{0, -380};

// Places a step by its centre so that its foot rests on the floor line, whatever the picture's
// height. A step 200 tall gets its centre at -60 + 100 = 40 and its top at 140, and its runner
// stands at 140 + 90 = 230.
void AddStep(engine::Object* ui, const Step& step) {
    const engine::Vec2 size = kit::SpriteSize(step.sprite);
    engine::Object* block =
        kit::AddDecoration(ui, step.name, step.sprite, {step.x, kFloorY + size.y / 2})
            ->gameObject();
    // The block bears step.name, which the contact handlers compare with kTarget.
    kit::AddBoxCollider(block, /*isTrigger=*/true);
    kit::AddDecoration(ui, std::string("runner") + step.name, "Stage114/runner",
                       {step.x, kFloorY + size.y + kRunnerGap});
}

void BuildStage114(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage114Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把金牌颁给冠军！", {0, 430}, kit::kHeadingSize);

    for (const Step& step : kSteps) AddStep(ui, step);

    engine::Object* medal = kit::AddImage(ui, "jinpai", "Stage114/jinpai", kMedalAt)->gameObject();
    kit::AddBoxCollider(medal, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage114>(medal);
    auto* touch = medal->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage114::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage114::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(114, BuildStage114);

}  // namespace stages
