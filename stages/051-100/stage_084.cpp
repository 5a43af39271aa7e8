/*
 * The key and the board are dragged by separate means: the key is moved to the pointer in Update
 * while `move` is set, and the board goes through `slide` on its drag events. Contact alone never
 * passes the stage. It either reveals the open door, whose lion then takes the click that passes,
 * or gives the wrong verdict. The reset relies on two positions remembered earlier, the key's in
 * Start and the board's at its first drag.
 */
#include "stages/051-100/stage_084.h"

namespace stages {

void Stage84::Start() {
    Vec1 = gameObject()->transform().position();
}

void Stage84::Update() {
    if (!move) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage84::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (IsNamed(other, kRightDoor)) {
        if (kaimen) kaimen->SetActive(true);
        return;
    }
    WrongVerdict();
}

void Stage84::OnMove() {
    move = true;
}

void Stage84::MoveEnd() {
    move = false;
}

void Stage84::Star() {
    slide.Press(camera.get());
}

void Stage84::Press(engine::Image* image) {
    if (!image) return;
    // The start has to be read before Step below moves the board. Later drags skip this, so Vec2
    // keeps the first position however often the board is dragged.
    if (!image1) {
        image1 = image;
        Vec2 = image->gameObject()->transform().position();
    }
    slide.Step(*image->gameObject(), camera.get());
}

void Stage84::OnClickShizi() {
    PassVerdict();
}

void Stage84::ResetAfterWrong() {
    if (kaimen) kaimen->SetActive(false);
    // Until the first drag image1 is null and Vec2 holds no position, so an untouched board is
    // left where it is.
    if (image1) image1->gameObject()->transform().SetPosition(Vec2);
    gameObject()->transform().SetPosition(Vec1);
}

namespace {

constexpr std::array<const char*, 3> kDoors{"1", "2", Stage84::kRightDoor};
constexpr float kDoorY = 150;
constexpr float kDoorStep = 230;
constexpr engine::Vec2 kNote{-150, -360};

void BuildStage84(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage84Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小狮子躲在哪扇门后面？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "用钥匙把它找出来", {0, 365}, kit::kSmallSize);

    for (size_t i = 0; i < kDoors.size(); ++i) {
        // Centres the row on 0: i = 0, 1, 2 gives x = -230, 0, 230. The open door below is placed
        // at kDoorStep to cover the third one.
        const float x = kDoorStep * (static_cast<float>(i) - 1);
        // The object's name, not its label, is what OnTriggerEnter2D compares.
        engine::Object* door =
            kit::AddImage(ui, kDoors[i], "Stage84/men", {x, kDoorY})->gameObject();
        kit::AddText(door, "hao", std::string(kDoors[i]) + "号门", {0, 90}, kit::kBodySize);
        kit::AddBoxCollider(door, /*isTrigger=*/true);
    }

    kit::AddDecoration(ui, "zhitiao", "Stage84/zhitiao", kNote);
    engine::Image* board = kit::AddImage(ui, "muban", "Stage84/muban", kNote);

    engine::Object* key = kit::AddImage(ui, "yaoshi", "Stage84/yaoshi", {180, -360})->gameObject();
    kit::AddBoxCollider(key, /*isTrigger=*/true);
    // The open door comes after the key, so the lion is on top of a key left in the doorway.
    engine::Object* open =
        kit::AddDecoration(ui, "kaimen", "Stage84/kaimen", {kDoorStep, kDoorY})->gameObject();
    // A child of the open door, so the lion is hidden and shown together with it.
    engine::Button* lion = kit::AddButton(open, "shizi", "", {0, -20},
                                          kit::SpriteSize("Stage84/shizi"), "Stage84/shizi");
    auto* stage = frame.Add<Stage84>(key);
    stage->kaimen = open;
    open->SetActive(false);

    auto* hold = key->AddComponent<engine::EventTrigger>();
    hold->Bind(engine::PointerEventKind::PointerDown, stage, &Stage84::OnMove);
    hold->Bind(engine::PointerEventKind::PointerUp, stage, &Stage84::MoveEnd);
    auto* slide = board->gameObject()->AddComponent<engine::EventTrigger>();
    slide->Bind(engine::PointerEventKind::BeginDrag, stage, &Stage84::Star);
    slide->On(engine::PointerEventKind::Drag).AddListener(stage, &Stage84::Press, board);
    lion->onClick.AddListener(stage, &Stage84::OnClickShizi);
}

}  // namespace

QT_REGISTER_STAGE(84, BuildStage84);

}  // namespace stages
