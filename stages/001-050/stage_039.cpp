/*
 * Turns two tosses of the phone into the two sides of a pancake. Update reads the acceleration,
 * advances num and swaps the pictures; the second toss passes. Two flags work apart: lockk spaces
 * the tosses, while Lock lets the pass happen once.
 */
#include "stages/001-050/stage_039.h"

namespace stages {

namespace {

constexpr TiltCheck kToss{1.2f};
constexpr float kRearmDelay = 2;

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

Stage39::Stage39() {
    RegisterMethod("DelectLock", &Stage39::DelectLock);
}

void Stage39::Update() {
    d_y = AccelerationY();
    if (d_y >= kToss.threshold && lockk) {
        // One toss can stay above 1.2 for several frames, so lockk closes at the first of them and
        // DelectLock opens it 2 s later.
        lockk = false;
        // The first toss takes num from 0 to 1, the second from 1 to 2.
        num = num == 1 ? 2 : 1;
        Invoke("DelectLock", kRearmDelay);
    }
    if (num == 1) {
        Show(image2, true);
        Show(image1, false);
    }
    if (num == 2 && Lock) {
        Lock = false;
        Show(image3, true);
        Show(image2, false);
        PassVerdict();
    }
}

void Stage39::DelectLock() {
    lockk = true;
}

namespace {

constexpr engine::Vec2 kPanAt{-60, 20};
constexpr engine::Vec2 kHandleAt{285, 0};  // from the pan's centre

void BuildStage39(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 3.1f, 0}, MarkKind::Image);
    frame.tick->SetName("image4");
    engine::Object* ui = kit::AddCanvas("Stage39Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把煎饼的两面都煎熟！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "stove", "Stage39/stove", {0, -330});
    engine::Object* pan = kit::AddDecoration(ui, "pan", "Stage39/pan", kPanAt)->gameObject();
    kit::AddDecoration(pan, "handle", "Stage39/handle", kHandleAt);
    auto* stage = frame.Add<Stage39>();
    stage->image1 = kit::AddDecoration(pan, "image1", "Stage39/raw", {});
    stage->image2 = kit::AddDecoration(pan, "image2", "Stage39/oneSide", {});
    stage->image3 = kit::AddDecoration(pan, "image3", "Stage39/bothSides", {});
    Show(stage->image2, false);
    Show(stage->image3, false);
}

}  // namespace

QT_REGISTER_STAGE(39, BuildStage39);

}  // namespace stages
