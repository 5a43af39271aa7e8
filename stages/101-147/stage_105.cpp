/*
 * Builds a hammer that is dragged up and down and judges it by the two trigger zones it touches.
 * Pointer events start and end the drag, Update moves the hammer while it is held and Lock1 is
 * set, and the trigger callbacks turn contact with a zone into a verdict. Both verdicts clear
 * Lock1, which freezes the hammer; after a wrong one ResetAfterWrong puts the scene back and sets
 * it again.
 */
#include "stages/101-147/stage_105.h"

namespace stages {

namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void Stage105::Start() {
    vect3 = transform().position();
}

void Stage105::OnMove() {
    drag.Press(camera.get());
}

void Stage105::MoveEnd() {
    drag.Release();
}

void Stage105::Update() {
    num = 0;
    if (!drag.pressed() || !Lock1) return;
    drag.Step(*gameObject(), camera.get());
    num = drag.num2;
}

void Stage105::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsNamed(other, "shang")) {
        Lock1 = false;
        Show(image3, false);
        Show(image4, true);
        WrongVerdict();
    }
    // The hammer starts inside "xia", so that first contact must not count. Lock2 is set once the
    // hammer has left the zone, and only an entry after that is a blow.
    if (IsNamed(other, "xia") && Lock2) {
        Lock1 = false;
        Show(image5, true);
        gameObject()->SetActive(false);
        PassVerdict();
    }
}

void Stage105::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsNamed(other, "xia")) Lock2 = true;
}

// Back at its start the hammer is in "xia" again, so Lock2 must be cleared or the return itself
// could count as a blow. The drag is ended too, so a finger still down moves nothing until the
// next press.
void Stage105::ResetAfterWrong() {
    transform().SetPosition(vect3);
    Lock2 = false;
    drag.Release();
    Lock1 = true;
    Show(image3, true);
    Show(image4, false);
}

namespace {

// Canvas pixels. The hammer rests on the nail's head inside "xia"; lifted about 70 pixels it
// leaves it, and about 230 pixels up it reaches the lamp's zone "shang".
constexpr engine::Vec2 kBoardAt{0, -340};
constexpr engine::Vec2 kNailAt{0, -240};
constexpr engine::Vec2 kHammerAt{0, -135};
constexpr engine::Vec2 kHandleOffset{170, 0};  // in the hammer
// Centre and size give a span of y -190 to -110 here and 140 to 200 for the lamp's zone. The
// distances above fit a hammer 90 high: its lower edge goes from -180 to -110 in 70 pixels, its
// upper edge from -90 to 140 in 230.
constexpr engine::Vec2 kNailZoneAt{0, -150};
constexpr engine::Vec2 kNailZone{240, 80};
constexpr engine::Vec2 kLampAt{0, 215};
constexpr engine::Vec2 kLampZoneAt{0, 170};
constexpr engine::Vec2 kLampZone{240, 60};
constexpr engine::Vec2 kCordAt{0, 320};
constexpr engine::Vec2 kCeilingAt{0, 372};
constexpr engine::Color kClear{0, 0, 0, 0};

// An invisible trigger zone that catches no pointer.
void AddZone(engine::Object* ui, const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Object* zone = kit::AddBlock(ui, name, kClear, at, size, /*blocksTaps=*/false)
                               ->gameObject();
    kit::AddBoxCollider(zone, /*isTrigger=*/true);
}

void BuildStage105(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage105Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮忙把钉子钉进木板里", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "tianhuaban", "Stage105/tianhuaban", kCeilingAt);
    kit::AddDecoration(ui, "dengsheng", "Stage105/dengsheng", kCordAt);
    engine::Image* lamp = kit::AddDecoration(ui, "deng", "Stage105/deng", kLampAt);
    engine::Image* broken = kit::AddDecoration(ui, "dengsui", "Stage105/dengsui", kLampAt);
    broken->gameObject()->SetActive(false);
    AddZone(ui, "shang", kLampZoneAt, kLampZone);

    kit::AddDecoration(ui, "muban", "Stage105/muban", kBoardAt);
    kit::AddDecoration(ui, "dingzi", "Stage105/dingzi", kNailAt);
    // Drawn over the standing nail, in the ground's colour.
    engine::Image* driven = kit::AddDecoration(ui, "dinghao", "Stage105/dinghao", kNailAt);
    driven->gameObject()->SetActive(false);
    AddZone(ui, "xia", kNailZoneAt, kNailZone);

    engine::Object* hammer = kit::AddImage(ui, "chuizi", "Stage105/chuizi", kHammerAt)->gameObject();
    kit::AddBoxCollider(hammer, /*isTrigger=*/true);
    // As a child the handle moves with the hammer; the collider above belongs to the hammer's own
    // object.
    kit::AddImage(hammer, "chuibing", "Stage105/chuibing", kHandleOffset);
    auto* stage = frame.Add<Stage105>(hammer);
    stage->image3 = lamp;
    stage->image4 = broken;
    stage->image5 = driven;
    auto* touch = hammer->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage105::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage105::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(105, BuildStage105);

}  // namespace stages
