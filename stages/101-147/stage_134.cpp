/*
 * Moves a car by dragging, by nudge buttons or by itself, and judges it by the name of what it
 * touches. In a drag the trigger events feed col, and ClickEnd reads it at the release; outside a
 * drag OnTriggerEnter2D decides at the contact. Lock1 shuts out drag steps, nudges and new
 * contacts once a verdict is given, until ResetAfterWrong sets it again. Lock2 makes Update drive
 * the car upwards while no drag is on.
 */
#include "stages/101-147/stage_134.h"

namespace stages {

namespace {

constexpr float kNudge = 0.02f;     // world units per button press
// At 60 frames a second this makes 12 units a second, at 30 it makes 6.
constexpr float kDriveStep = 0.2f;  // world units per frame, whatever the frame's length

}  // namespace

void Stage134::Start() {
    vect = transform().position();
}

void Stage134::OnClick() {
    drag.Press(camera.get());
}

void Stage134::Update() {
    if (drag.pressed() && Lock1) drag.Step(*gameObject(), camera.get());
    if (Lock2 && !drag.pressed()) transform().Translate({0, kDriveStep, 0});
}

void Stage134::Up() {
    Nudge({0, kNudge, 0});
}

void Stage134::Down() {
    Nudge({0, -kNudge, 0});
}

void Stage134::Life() {
    Nudge({-kNudge, 0, 0});
}

void Stage134::Right() {
    Nudge({kNudge, 0, 0});
}

void Stage134::Nudge(engine::Vec3 by) {
    if (drag.pressed() || !Lock1) return;
    transform().Translate(by);
}

void Stage134::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Lock1) return;
    // During a drag a contact is just noted, since the release decides. Without one, touching
    // anything but "wanqian" is wrong, even the space "chewei": nudging into it does not park the
    // car.
    if (drag.pressed()) {
        col.Enter(other);
    } else if (IsNamed(other, "wanqian")) {
        Lock2 = true;
    } else {
        Lock1 = false;
        WrongVerdict();
    }
}

void Stage134::OnTriggerStay2D(engine::Collider2D* other) {
    // A collider entered before the press sends no second enter event, so it reaches col through
    // the stay events.
    if (drag.pressed() && Lock1) col.Stay(other);
}

void Stage134::OnTriggerExit2D(engine::Collider2D* other) {
    col.Exit(other);
}

void Stage134::ClickEnd() {
    // A press and release without any movement is judged too, by whatever col holds at that
    // moment.
    drag.Release();
    Lock1 = false;
    if (col.Holds("chewei")) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage134::ResetAfterWrong() {
    drag.Release();
    Lock1 = true;
    Lock2 = false;
    col.Clear();
    transform().SetPosition(vect);
}

namespace {

// Canvas pixels. A row of three bays under the wall, the middle and left ones taken; the car
// waits on the road below, the arrow "wanqian" painted just ahead of it, a cone at its side.
constexpr float kBayY = 170;
constexpr engine::Vec2 kWallAt{0, 345};
constexpr engine::Vec2 kCarAt{0, -300};
// Nudged straight up onto the arrow, the car drives on along x = 0, where the taken middle bay
// "che2" stands in its way.
constexpr engine::Vec2 kArrowAt{0, -150};
constexpr engine::Vec2 kConeAt{-130, -300};
constexpr float kButtonsY = -520;
constexpr engine::Vec2 kButton{140, 100};

engine::Object* AddObstacle(engine::Object* ui, const char* name, const std::string& sprite,
                            engine::Vec2 at) {
    engine::Object* obstacle = kit::AddDecoration(ui, name, sprite, at)->gameObject();
    kit::AddBoxCollider(obstacle, /*isTrigger=*/true);
    return obstacle;
}

void BuildStage134(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage134Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把车停进空车位", {0, 430}, kit::kHeadingSize);

    AddObstacle(ui, "qiang", "Stage134/qiang", kWallAt);
    AddObstacle(ui, "che1", "Stage134/che1", {-200, kBayY});
    AddObstacle(ui, "che2", "Stage134/che2", {0, kBayY});
    AddObstacle(ui, "chewei", "Stage134/chewei", {200, kBayY});
    AddObstacle(ui, "wanqian", "Stage134/wanqian", kArrowAt);
    AddObstacle(ui, "luzhang", "Stage134/luzhang", kConeAt);

    engine::Object* car = kit::AddImage(ui, "qiche", "Stage134/qiche", kCarAt)->gameObject();
    kit::AddBoxCollider(car, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage134>(car);
    auto* touch = car->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage134::OnClick);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage134::ClickEnd);

    struct Nudge {
        const char* name;
        const char* label;
        float x;
        void (Stage134::*handler)();
    };
    // The centres stand 170 apart and a button is 140 wide, which leaves gaps of 30.
    for (const Nudge& n : {Nudge{"zuo", "←", -255, &Stage134::Life},
                           Nudge{"shang", "↑", -85, &Stage134::Up},
                           Nudge{"xia", "↓", 85, &Stage134::Down},
                           Nudge{"you", "→", 255, &Stage134::Right}})
        kit::AddButton(ui, n.name, n.label, {n.x, kButtonsY}, kButton)
            ->onClick.AddListener(stage, n.handler);
}

}  // namespace

QT_REGISTER_STAGE(134, BuildStage134);

}  // namespace stages
