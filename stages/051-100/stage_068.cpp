/*
 * Lets the player push a lift car up its shaft, then open a door at the top. A press sets Lock,
 * FixedUpdate moves the car while it is set, and the release clears it, snaps the car to a marker
 * and raises num. That count ties the rest together: it picks the next marker, the floor picture
 * that END shows a moment later, and whether the door reacts.
 */
#include "stages/051-100/stage_068.h"

namespace stages {

Stage68::Stage68() {
    // MoveEnd starts END through Invoke by this name, so the two strings must stay the same.
    RegisterMethod("END", &Stage68::END);
}

void Stage68::Start() {
    vector3 = transform().position();
}

void Stage68::OnMove() {
    Lock = true;
}

void Stage68::FixedUpdate() {
    if (!Lock) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get(), Axis::Y);
}

// The height is compared with the car's first position, not with its last notch. A car on floor 2
// let go a little lower, but still above the ground floor, therefore goes on to floor 3.
void Stage68::MoveEnd() {
    Lock = false;
    // Let go at or below the start, the car stays where it is.
    if (transform().position().y <= vector3.y) return;
    // The notch is taken before num is raised: num 0 gives vec[0], the marker of floor 2. With num
    // at 3 or 4 the index stays 2, so a car dragged again snaps back to the top floor.
    const int notch = num < kNotches ? num : kNotches - 1;
    if (engine::Object* marker = Marker(notch))
        engine::tween::LocalMoveY(gameObject(), marker->transform().localPosition().y,
                                  kSnapSeconds);
    // The count rises even when the marker is missing, so the floor display and the door still
    // work.
    if (num < kNotches) ++num;
    Invoke("END", kEndDelay);
}

engine::Object* Stage68::Marker(int index) {
    engine::Object* marker =
        index < static_cast<int>(vec.size()) ? vec[static_cast<size_t>(index)].get() : nullptr;
    if (!marker && !markerShortLogged_) {
        markerShortLogged_ = true;
        engine::log::Warn(
            "Stage68: {} of {} notch markers in the scene; the car stays where it "
            "was let go",
            vec.size(), kNotches);
    }
    return marker;
}

void Stage68::END() {
    // After the pass num is 4, which matches none of the four pictures. A release that late would
    // otherwise blank the display.
    if (num > kNotches) return;
    for (size_t i = 0; i < images.size(); ++i)
        if (engine::Image* image = images[i].get())
            image->gameObject()->SetActive(static_cast<int>(i) == num);
}

void Stage68::Onterr(engine::Button* button) {
    // Before the third notch a press on the door does nothing. Raising num to 4 then works as a
    // latch, so a second press cannot pass again.
    if (num != kNotches) return;
    num = kNotches + 1;
    if (button) engine::tween::LocalMoveX(button->gameObject(), kDoorOpenX, kDoorSeconds);
    PassVerdict();
}

namespace {

// Canvas pixels. The car rides in the shaft; the floors are the shaft's local heights.
constexpr engine::Vec2 kShaftAt{-150, -160};
constexpr std::array<float, 4> kFloorY{-330, -110, 110, 330};
constexpr engine::Vec2 kDisplayAt{-150, 330};
constexpr float kFloorLabelX = -305;
// The door stands level with the fourth floor: -160 + 330 = 170.
constexpr engine::Vec2 kDoorAt{150, kShaftAt.y + kFloorY[3]};
constexpr engine::Vec2 kLandingAt{120, kDoorAt.y - 118};  // the top floor, under the door

engine::Object* AddShaft(engine::Object* ui) {
    engine::Object* shaft =
        kit::AddDecoration(ui, "shaft", "Stage68/shaft", kShaftAt)->gameObject();
    for (size_t i = 0; i < kFloorY.size(); ++i)
        kit::AddText(ui, "floorName" + std::to_string(i + 1), std::to_string(i + 1) + "楼",
                     {kFloorLabelX, kShaftAt.y + kFloorY[i]}, kit::kBodySize, kit::color::kInk,
                     {90, 60});
    return shaft;
}

// The floor display over the shaft: one picture per floor, the ground floor's shown.
std::vector<engine::Ref<engine::Image>> AddDisplay(engine::Object* ui) {
    std::vector<engine::Ref<engine::Image>> shown;
    for (size_t i = 0; i < kFloorY.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image* floor =
            kit::AddDecoration(ui, "xianshi" + n, "Stage68/xianshi" + n, kDisplayAt);
        floor->gameObject()->SetActive(i == 0);
        shown.emplace_back(floor);
    }
    return shown;
}

void BuildStage68(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage68Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "电梯坏了，送小明回4楼的家", {0, 430}, kit::kHeadingSize);

    engine::Object* shaft = AddShaft(ui);
    std::vector<engine::Ref<engine::Object>> markers;
    // The loop starts at 1 because the ground floor needs no marker. That leaves three, matching
    // kNotches, and they share the shaft as parent with the car, so their local heights can be
    // used for it directly.
    for (size_t i = 1; i < kFloorY.size(); ++i)
        markers.emplace_back(
            kit::AddGroup(shaft, "floor" + std::to_string(i + 1), {0, kFloorY[i]}, {10, 10}));
    engine::Object* car = kit::AddImage(shaft, "car", "Stage68/car", {0, kFloorY[0]})->gameObject();

    auto* stage = frame.Add<Stage68>(car);
    stage->vec = std::move(markers);
    stage->images = AddDisplay(ui);
    auto* touch = car->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage68::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage68::MoveEnd);

    kit::AddDecoration(ui, "landing", "Stage68/landing", kLandingAt);
    kit::AddDecoration(ui, "home", "Stage68/home", kDoorAt);
    engine::Button* door =
        kit::AddButton(ui, "door", "", kDoorAt, kit::SpriteSize("Stage68/door"), "Stage68/door");
    door->onClick.AddListener(stage, &Stage68::Onterr, door);
}

}  // namespace

QT_REGISTER_STAGE(68, BuildStage68);

}  // namespace stages
