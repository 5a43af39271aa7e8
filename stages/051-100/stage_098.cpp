#include "stages/051-100/stage_098.h"

namespace stages {

void Stage98::Start() {
    vect = transform().position();
}

void Stage98::OnClick() {
    if (iamge3) iamge3->SetActive(false);
    Lock = true;
}

void Stage98::Update() {
    if (!Lock) return;
    transform().Translate({kSpeed * static_cast<float>(engine::GetTime().deltaTime), 0, 0});
}

void Stage98::Enter() {
    if (Lock1) return;
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    Lock1 = true;
    body->AddForce({0, kJumpForce});
}

void Stage98::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Lock = false;
    Lock1 = false;
    if (!Lock2) return;
    if (num > 0) {
        Lock2 = false;
        if (IsNamed(collision.collider, kGoal)) {
            PassVerdict();
        } else {
            WrongVerdict();
        }
    }
    ++num;
}

void Stage98::ResetAfterWrong() {
    if (iamge3) iamge3->SetActive(true);
    Lock = false;
    Lock1 = false;
    num = 0;
    transform().SetPosition(vect);
    // Put back standing: a jump pressed while the cross showed does not carry over.
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({0, 0});
    Lock2 = true;
}

engine::Rigidbody2D* Stage98::Body() {
    auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!body) engine::log::Warn("Stage98: the runner has no 2D body; it cannot jump");
    return body;
}

namespace {

// Canvas pixels. Both banks are as high; between them lies a gap of 1.4 units with the river
// at its bottom. The far bank's top is a thin strip "2" on the cliff, so only a landing from
// above (or a toe on its edge) reaches it, while a fall into the gap meets the cliff's face.
constexpr float kBankTop = 0;
constexpr float kBankBottom = -350;
constexpr float kGapHalf = 70;
constexpr float kGoalThickness = 20;
constexpr float kRunnerStartX = -280;
constexpr float kRunnerDrop = 10;  // above the ground at the start, to settle on it
constexpr engine::Vec2 kRunnerSize{60, 90};
constexpr engine::Vec2 kButtonSize{260, 120};

engine::Object* AddSolid(engine::Object* ui, const std::string& name, const std::string& sprite,
                         float left, float right, float bottom, float top) {
    engine::Object* solid =
        kit::AddDecoration(ui, name, sprite, {(left + right) / 2, (bottom + top) / 2},
                           {right - left, top - bottom})
            ->gameObject();
    kit::AddBoxCollider(solid);
    return solid;
}

void BuildStage98(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage98Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小人跳到对岸的红旗那里！", {0, 430}, kit::kHeadingSize);

    const float edge = kit::kScreenWidth / 2;
    AddSolid(ui, "ground", "Stage98/ground", -edge, -kGapHalf, kBankBottom, kBankTop);
    AddSolid(ui, "river", "Stage98/river", -kGapHalf, kGapHalf, kBankBottom, kBankBottom + 50);
    AddSolid(ui, "cliff", "Stage98/cliff", kGapHalf, edge, kBankBottom, kBankTop - kGoalThickness);
    AddSolid(ui, Stage98::kGoal, "Stage98/grass", kGapHalf, edge, kBankTop - kGoalThickness,
             kBankTop);
    kit::AddDecoration(ui, "flag", "Stage98/flag", {280, kBankTop + 70});

    engine::Object* runner =
        kit::AddDecoration(ui, "runner", "Stage98/runner",
                           {kRunnerStartX, kBankTop + kRunnerDrop + kRunnerSize.y / 2}, kRunnerSize)
            ->gameObject();
    // A mass of 1 under the world's gravity: the push of 300 over one physics step gives
    // 6 units a second upwards, a jump 1.8 units high that lasts 1.2 s and carries the runner
    // 1.5 units on, a little more than the gap with its width.
    auto* body = runner->AddComponent<engine::Rigidbody2D>();
    body->SetMass(1);
    body->SetGravityScale(1);
    body->SetConstraints(engine::kFreezeRotation);
    kit::AddBoxCollider(runner);
    auto* stage = frame.Add<Stage98>(runner);

    engine::Button* start = kit::AddButton(ui, "start", "开始", {-170, -480}, kButtonSize);
    start->onClick.AddListener(stage, &Stage98::OnClick);
    stage->iamge3 = start->gameObject();
    kit::AddButton(ui, "jump", "跳", {170, -480}, kButtonSize)
        ->onClick.AddListener(stage, &Stage98::Enter);
}

}  // namespace

QT_REGISTER_STAGE(98, BuildStage98);

}  // namespace stages
