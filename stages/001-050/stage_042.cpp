/*
 * Makes a car that can be dragged once it has both wheels and that drives off by itself from a
 * road end. Tapping the wheel spots shows the wheel images, and Qmove reads their visibility as
 * its permission. A trigger contact sets a direction flag, which Update turns into motion and, on
 * its first driving frame, into the pass.
 */
#include "stages/001-050/stage_042.h"

namespace stages {

// A missing image counts as not shown, so the car then stays put.
bool Stage42::Shown(const engine::Ref<engine::Image>& image) {
    return image && image->gameObject()->activeSelf();
}

void Stage42::Enter1() {
    if (image1) image1->gameObject()->SetActive(true);
}

void Stage42::Enter2() {
    if (image2) image2->gameObject()->SetActive(true);
}

void Stage42::Qmove() {
    if (!Shown(image1) || !Shown(image2)) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

// The zone's object name picks the direction, so these strings must match the names in kRoadEnds.
void Stage42::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsNamed(other, "right")) {
        right = true;
    } else if (IsNamed(other, "left")) {
        left = true;
    } else if (IsNamed(other, "top")) {
        top = true;
    } else if (IsNamed(other, "down")) {
        down = true;
    }
}

void Stage42::Update() {
    engine::Vec3 direction;
    // The flags are never cleared, so the car keeps driving after it leaves the zone. If several
    // are set, the first in this order wins: left, right, top, down.
    if (left) {
        direction = {-1, 0, 0};
    } else if (right) {
        direction = {1, 0, 0};
    } else if (top) {
        direction = {0, 1, 0};
    } else if (down) {
        direction = {0, -1, 0};
    } else {
        return;
    }
    // Scaling by the frame time keeps the speed the same at any frame rate: at 60 frames a second
    // a step is 3 / 60 = 0.05 units.
    transform().Translate(direction * (kSpeed * static_cast<float>(engine::GetTime().deltaTime)));
    if (Lock) {
        Lock = false;
        PassVerdict();
    }
}

namespace {

struct RoadEnd {
    const char* name;
    engine::Vec2 at;
    const char* sprite;
};

constexpr float kRoadY = -60;
const std::array<RoadEnd, 4> kRoadEnds{{
    {"left", {-300, kRoadY}, "Stage42/endSide"},
    {"right", {300, kRoadY}, "Stage42/endSide"},
    {"top", {0, 300}, "Stage42/endEnd"},
    {"down", {0, -420}, "Stage42/endEnd"},
}};

// Ties each spot to its handler and to the field that holds its wheel, so one loop can build both.
struct WheelSpot {
    const char* name;
    engine::Vec2 at;
    void (Stage42::*tap)();
    engine::Ref<engine::Image> Stage42::*wheel;
};

const std::array<WheelSpot, 2> kWheelSpots{{
    {"lunzi1", {-75, -70}, &Stage42::Enter1, &Stage42::image1},
    {"lunzi2", {75, -70}, &Stage42::Enter2, &Stage42::image2},
}};

void BuildStage42(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage42Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小车怎样才能开走？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "roadAcross", "Stage42/roadAcross", {0, kRoadY});
    kit::AddDecoration(ui, "roadAlong", "Stage42/roadAlong", {0, -60});
    for (const RoadEnd& end : kRoadEnds) {
        engine::Object* zone = kit::AddDecoration(ui, end.name, end.sprite, end.at)->gameObject();
        kit::AddBoxCollider(zone, /*isTrigger=*/true);
    }

    engine::Object* car = kit::AddImage(ui, "car", "Stage42/car", {0, kRoadY + 40})->gameObject();
    kit::AddBoxCollider(car, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage42>(car);
    car->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                    &Stage42::Qmove);
    // Spots and wheels are children of the car, so they move along with it.
    for (const WheelSpot& spot : kWheelSpots) {
        kit::AddButton(car, spot.name, "", spot.at, kit::SpriteSize("Stage42/spot"), "Stage42/spot")
            ->onClick.AddListener(stage, spot.tap);
        engine::Image* wheel =
            kit::AddDecoration(car, spot.name + std::string("Wheel"), "Stage42/wheel", spot.at);
        wheel->gameObject()->SetActive(false);
        stage->*spot.wheel = wheel;
    }

    engine::Object* marks = kit::AddCanvas("Stage42Marks", kit::kOrderMarks);
    // This is the tick that kVerdicts names; it stands on the marks canvas, apart from the car,
    // and stays hidden until the pass.
    stage->image3 = kit::AddDecoration(marks, "image3", "Stage/tick", {0, 150});
    stage->image3->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(42, BuildStage42);

}  // namespace stages
