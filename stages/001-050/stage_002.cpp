#include "stages/001-050/stage_002.h"

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "shell/widgets/repeat_button.h"
#include "stages/common/drop_target.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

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

Clawevent::Clawevent() {
    RegisterMethod("Succed", &Clawevent::Succed);
    RegisterMethod("Close", &Clawevent::Close);
}

void Clawevent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!istrigger) return;
    if (NamedAny(other, kRightDolls)) {
        istrigger = false;
        AnnouncePass(*this, yes.get());
    } else if (NamedAny(other, kWrongDolls)) {
        istrigger = false;
        WrongTryCount(*this);
        AnnounceWrong(*this, rong.get(), kWrongDelay, "Close");
    }
}

void Clawevent::Succed() {
    PassReport(*this);
}

void Clawevent::Close() {
    istrigger = true;
    if (rong) rong->SetActive(false);
    if (one) one->SetActive(true);
    gameObject()->SetActive(false);
}

namespace {

struct Doll {
    const char* name;
    const char* label;
    engine::Color color;
    float x;
};

// Food and not food, mixed along the row under the claw.
constexpr std::array<Doll, 6> kDolls{{
    {"Dirtwawa", "泥巴", {0.55f, 0.40f, 0.25f}, -290},
    {"Carrotwawa", "萝卜", {0.96f, 0.55f, 0.20f}, -175},
    {"Catwawa", "小猫", {0.85f, 0.80f, 0.70f}, -60},
    {"Meatwawa", "肉", {0.86f, 0.36f, 0.36f}, 55},
    {"Colewawa", "煤球", {0.25f, 0.25f, 0.28f}, 170},
    {"Icewawa", "冰块", {0.70f, 0.88f, 0.98f}, 270},
}};
constexpr engine::Vec2 kDollSize{70, 90};
constexpr float kDollY = 250;  // machine-local, just under the lowered claw's tip

// An image with a press-and-hold button and its label.
shell::RepeatButton* AddHoldButton(engine::Object* parent, const std::string& name,
                                   const std::string& label, engine::Vec2 pos) {
    constexpr engine::Vec2 kSize{190, 130};
    engine::Object* o = kit::AddImage(parent, name, "UI/button", pos, kSize)->gameObject();
    kit::AddText(o, "Text", label, {}, kit::kButtonTextSize, kit::color::kInk, kSize);
    return o->AddComponent<shell::RepeatButton>();
}

void BuildStage2(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage2Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "抓一个能吃的娃娃！", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage2/machine", {0.80f, 0.90f, 0.96f}, "", {700, 420}, "rect");
    kit::Placeholder("Stage2/claw", {0.62f, 0.62f, 0.68f}, "爪子", {100, 130});
    kit::Placeholder("Stage2/clawdown", {0.62f, 0.62f, 0.68f}, "爪子", {100, 200});
    kit::AddImage(ui, "machineGlass", "Stage2/machine", {0, 170}, {700, 420});
    // The claws and dolls use the row's own coordinates, x -320 .. 277.
    engine::Object* machine = kit::AddGroup(ui, "Machine", {0, -200}, {720, 1000});
    for (const Doll& d : kDolls) {
        const std::string sprite = std::string("Stage2/") + d.name;
        kit::Placeholder(sprite, d.color, d.label, kDollSize);
        engine::Object* doll =
            kit::AddImage(machine, d.name, sprite, {d.x, kDollY}, kDollSize)->gameObject();
        kit::AddBoxCollider(doll, /*isTrigger=*/true);
    }
    engine::Object* raised =
        kit::AddImage(machine, "shortobj", "Stage2/claw", {0, Stage2::kRaisedY}, {100, 130})
            ->gameObject();
    engine::Object* lowered =
        kit::AddImage(machine, "hightobj", "Stage2/clawdown", {0, Stage2::kLoweredY}, {100, 200})
            ->gameObject();
    // Only the claw's tip grabs: narrower than the gaps between the dolls.
    auto* tip = kit::AddBoxCollider(lowered, /*isTrigger=*/true);
    tip->size = {24, 50};
    tip->offset = {0, -75};
    lowered->SetActive(false);

    auto* stage = frame.root->AddComponent<Stage2>();
    stage->shortobj = raised;
    stage->hightobj = lowered;
    stage->starbtn = kit::AddButton(ui, "starbtn", "抓", {0, -330}, {190, 130});
    auto* claw = lowered->AddComponent<Clawevent>();
    claw->one = raised;
    claw->rong = frame.cross;
    claw->yes = frame.tick;

    AddHoldButton(ui, "LeftButton", "向左", {-240, -330})
        ->onPress.AddListener(stage, &Stage2::MoveLift);
    AddHoldButton(ui, "RightButton", "向右", {240, -330})
        ->onPress.AddListener(stage, &Stage2::MoveRight);
    kit::AddText(ui, "HowTo", "按住左右键移动爪子", {0, -460}, kit::kSmallSize);
}

}  // namespace

QT_REGISTER_STAGE(2, BuildStage2);

}  // namespace stages
