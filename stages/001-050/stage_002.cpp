#include "stages/001-050/stage_002.h"

namespace stages {

namespace {

constexpr engine::Vec2 kHoldSize{190, 130};

// Dolls that are food pass; the others are a wrong try.
constexpr std::array<const char*, 3> kRightDolls{"Carrotwawa", "Meatwawa", "Icewawa"};
constexpr std::array<const char*, 3> kWrongDolls{"Dirtwawa", "Colewawa", "Catwawa"};

bool NamedAny(const engine::Collider2D* other, const std::array<const char*, 3>& names) {
    for (const char* name : names)
        if (IsNamed(other, name)) return true;
    return false;
}

}  // namespace

void Stage2::Start() {
    if (starbtn) starbtn->onClick.AddListener(this, &Stage2::OnStarClick);
}

void Stage2::OnStarClick() {
    if (shortobj) shortobj->SetActive(false);
    if (hightobj) hightobj->SetActive(true);
}

// Each move checks only the edge it moves toward, so the claw can always leave an edge.
void Stage2::MoveRight() {
    if (!shortobj) return;
    const float x = shortobj->transform().localPosition().x;
    if (x >= kRightEdge) {
        PlaceClaws(kRightEdge - 1, kRightEdge - 1);
    } else {
        PlaceClaws(x + 1, x + 2);
    }
}

void Stage2::MoveLift() {
    if (!shortobj) return;
    const float x = shortobj->transform().localPosition().x;
    if (x <= kLeftEdge) {
        PlaceClaws(kLeftEdge, kLeftEdge);
    } else {
        PlaceClaws(x - 1, x - 2);
    }
}

void Stage2::PlaceClaws(float raisedX, float loweredX) {
    shortobj->transform().SetLocalPosition({raisedX, kRaisedY, 0});
    if (hightobj) hightobj->transform().SetLocalPosition({loweredX, kLoweredY, 0});
}

void Clawevent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!istrigger) return;
    if (NamedAny(other, kRightDolls)) {
        istrigger = false;
        PassVerdict();
    } else if (NamedAny(other, kWrongDolls)) {
        istrigger = false;
        WrongVerdict();
    }
}

void Clawevent::ResetAfterWrong() {
    istrigger = true;
    if (one) one->SetActive(true);
    gameObject()->SetActive(false);
}

namespace {

struct Doll {
    const char* name;  // also its sprite under Stage2/
    float x;
};

// Food and not food, mixed along the row under the claw.
constexpr std::array<Doll, 6> kDolls{{
    {"Dirtwawa", -290},
    {"Carrotwawa", -175},
    {"Catwawa", -60},
    {"Meatwawa", 55},
    {"Colewawa", 170},
    {"Icewawa", 270},
}};
constexpr float kDollY = 250;  // machine-local, just under the lowered claw's tip

// An image with a press-and-hold button and its label.
void BuildStage2(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage2Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "抓一个能吃的娃娃！", {0, 430}, kit::kHeadingSize);

    kit::AddImage(ui, "machineGlass", "Stage2/machine", {0, 170});
    // The claws and dolls use the row's own coordinates, x -320 .. 277; the row is centred in
    // the machine, so the claw stays inside it at both edges.
    constexpr float kRowCentre = (Stage2::kLeftEdge + Stage2::kRightEdge) / 2;
    engine::Object* machine = kit::AddGroup(ui, "Machine", {-kRowCentre, -200}, {720, 1000});
    for (const Doll& d : kDolls) {
        engine::Object* doll =
            kit::AddImage(machine, d.name, std::string("Stage2/") + d.name, {d.x, kDollY})
                ->gameObject();
        kit::AddBoxCollider(doll, /*isTrigger=*/true);
    }
    engine::Object* raised =
        kit::AddImage(machine, "shortobj", "Stage2/claw", {0, Stage2::kRaisedY})->gameObject();
    engine::Object* lowered =
        kit::AddImage(machine, "hightobj", "Stage2/clawdown", {0, Stage2::kLoweredY})->gameObject();
    // Only the claw's tip grabs: narrower than the gaps between the dolls.
    auto* tip = kit::AddBoxCollider(lowered, /*isTrigger=*/true);
    tip->size = {24, 50};
    tip->offset = {0, -75};
    lowered->SetActive(false);

    auto* stage = frame.Add<Stage2>();
    stage->shortobj = raised;
    stage->hightobj = lowered;
    stage->starbtn = kit::AddButton(ui, "starbtn", "抓", {0, -330}, {190, 130});
    frame.Add<Clawevent>(lowered)->one = raised;

    AddHoldButton(ui, "LeftButton", "向左", {-240, -330}, kHoldSize)
        ->onPress.AddListener(stage, &Stage2::MoveLift);
    AddHoldButton(ui, "RightButton", "向右", {240, -330}, kHoldSize)
        ->onPress.AddListener(stage, &Stage2::MoveRight);
    kit::AddText(ui, "HowTo", "按住“向左”“向右”按钮移动爪子", {0, -460}, kit::kSmallSize);
}

}  // namespace

QT_REGISTER_STAGE(2, BuildStage2);

}  // namespace stages
