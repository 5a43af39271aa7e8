/*
 * Opens a chest once two locks are held together. Each lock's press and release events go to a
 * shared hold object under their own index, and Update() polls that object every frame until it
 * reports success, then shows the open chest and passes.
 */
#include "stages/051-100/stage_081.h"

namespace stages {

namespace {
constexpr int kFirst = 0;
constexpr int kSecond = 1;
}  // namespace

void Stage81::Update() {
    // The order of the tests matters: once Lock is false the hold is no longer polled, so later
    // presses cannot pass the stage again.
    if (!Lock || !hold.Update()) return;
    Lock = false;
    if (image1) image1->gameObject()->SetActive(true);
    PassVerdict();
}

void Stage81::Click() {
    hold.Press(kFirst);
}

void Stage81::ClickEnd() {
    hold.Release(kFirst);
}

void Stage81::Click1() {
    hold.Press(kSecond);
}

void Stage81::ClickEnd1() {
    hold.Release(kSecond);
}

namespace {

// Keeps each lock's position beside its own pair of handlers, so one loop can build both without
// mixing up their indices.
struct Spot {
    const char* name;
    float x;
    void (Stage81::*press)();
    void (Stage81::*release)();
};

constexpr std::array<Spot, 2> kSpots{{
    {"suo1", -190, &Stage81::Click, &Stage81::ClickEnd},
    {"suo2", 190, &Stage81::Click1, &Stage81::ClickEnd1},
}};

void BuildStage81(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage81Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "怎样才能打开宝箱？", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "baoxiang", "Stage81/baoxiang", {0, 150});

    auto* stage = frame.Add<Stage81>();
    for (const Spot& spot : kSpots) {
        engine::Object* lock =
            kit::AddImage(ui, spot.name, "Stage81/suo", {spot.x, -140})->gameObject();
        auto* touch = lock->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, stage, spot.press);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, spot.release);
    }
    // Placed at the closed chest's position and kept inactive, so that activating it in Update()
    // puts the open chest there.
    stage->image1 = kit::AddDecoration(ui, "image1", "Stage81/kaixiang", {0, 150});
    stage->image1->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(81, BuildStage81);

}  // namespace stages
