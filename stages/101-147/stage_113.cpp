/*
 * Drops an apple when the phone is shaken and judges two buttons. Update waits for the shake,
 * frees the apple's vertical motion and schedules Onsprit, which ends the fall by fixing the apple
 * to the basket. The counter num, raised as the fall begins, is what the second button reads.
 */
#include "stages/101-147/stage_113.h"

namespace stages {

namespace {

// Gives null for an empty reference, and callers test the result, so without a body the constraint
// change is skipped.
engine::Rigidbody2D* BodyOf(const engine::Ref<engine::Object>& object) {
    return object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace

Stage113::Stage113() {
    // Invoke finds the method by this string, so it must match the one used in Update.
    RegisterMethod("Onsprit", &Stage113::Onsprit);
}

void Stage113::Update() {
    // The shake check stands first and so runs every frame; Lock then lets only the first shake
    // through.
    if (!shake.Update() || !Lock) return;
    Lock = false;
    ++num;
    // It falls straight down under gravity.
    if (engine::Rigidbody2D* body = BodyOf(game1))
        body->SetConstraints(engine::kFreezePositionX | engine::kFreezeRotation);
    Invoke("Onsprit", kFallSeconds);
}

// It lands in the basket and stays there.
void Stage113::Onsprit() {
    if (engine::Rigidbody2D* body = BodyOf(game1)) body->SetConstraints(engine::kFreezePositionY);
    if (!game1 || !game2) return;
    game1->transform().SetParent(&game2->transform());
    // Set after the parenting, so the apple ends on the basket's own position whatever offset it
    // had.
    game1->transform().SetPosition(game2->transform().position());
}

void Stage113::OnClick1() {
    if (IsStageLive(*this)) AnnounceWrong(*this, game4.get(), kPickDelay, kWrongMethod);
}

void Stage113::OnClick2() {
    if (num > 0) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

// Both points share x = 0.5, so a fall with x frozen heads for the basket, 4.2 units lower.
constexpr engine::Vec3 kAppleAt{0.5f, 2.0f, 0};
constexpr engine::Vec3 kBasketAt{0.5f, -2.2f, 0};

void BuildStage113(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0});
    kit::AddSprite(frame.root, "ground", "Stage113/ground", {0, -3.1f, 0});
    kit::AddSprite(frame.root, "trunk", "Stage113/trunk", {-0.6f, -0.9f, 0});
    kit::AddSprite(frame.root, "crown", "Stage113/crown", {-0.4f, 1.9f, 0});
    kit::AddSprite(frame.root, "bear", "Stage113/bear", {-2.2f, -2.2f, 0});
    engine::Object* basket =
        kit::AddSprite(frame.root, "basket", "Stage113/basket", kBasketAt, kit::kOrderStage + 2)
            ->gameObject();
    engine::Object* apple =
        kit::AddSprite(frame.root, "apple", "Stage113/apple", kAppleAt, kit::kOrderStage + 1)
            ->gameObject();
    // It hangs still until the shake lets it fall.
    apple->AddComponent<engine::Rigidbody2D>()->SetConstraints(engine::kFreezeAll);

    engine::Object* ui = kit::AddCanvas("Stage113Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小熊想吃苹果，帮它把苹果放进篮子里", {0, 430},
                 kit::kHeadingSize);

    auto* stage = frame.Add<Stage113>();
    stage->game1 = apple;
    stage->game2 = basket;
    kit::AddButton(ui, "pick", "摘苹果", {-170, -470})
        ->onClick.AddListener(stage, &Stage113::OnClick1);
    kit::AddButton(ui, "done", "好了", {170, -470})
        ->onClick.AddListener(stage, &Stage113::OnClick2);
}

}  // namespace

QT_REGISTER_STAGE(113, BuildStage113);

}  // namespace stages
