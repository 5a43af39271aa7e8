#include "stages/001-050/stage_037.h"

namespace stages {

namespace {

// Upside down is y 1; only a jerk on top of it reaches 1.5.
constexpr TiltCheck kJerkedUpsideDown{1.5f};

}  // namespace

void Stage37::Update() {
    new_y = AccelerationY();
    d_y = new_y;
    if (d_y >= kJerkedUpsideDown.threshold) num = 1;
    if (Lock && num == 1) {
        Lock = false;
        if (image) image->gameObject()->SetActive(false);
        if (image1) image1->gameObject()->SetActive(true);
        PassVerdict();
    }
}

namespace {

// Canvas pixels: the bottle stands above the fries; its cap is at its top, or, poured, at its
// bottom over the ketchup on the fries.
constexpr engine::Vec2 kBottleAt{0, 80};
constexpr float kCapOffset = 240;
constexpr engine::Vec2 kFriesAt{0, -330};

void BuildStage37(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage37Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "给薯条倒上番茄酱！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "fries", "Stage37/fries", kFriesAt);
    auto* stage = frame.Add<Stage37>();
    stage->image = kit::AddDecoration(ui, "image", "Stage37/bottle", kBottleAt);
    kit::AddDecoration(stage->image->gameObject(), "cap", "Stage37/cap", {0, kCapOffset});
    stage->image1 = kit::AddDecoration(ui, "image1", "Stage37/poured", kBottleAt);
    engine::Object* poured = stage->image1->gameObject();
    kit::AddDecoration(poured, "cap", "Stage37/cap", {0, -kCapOffset});
    kit::AddDecoration(poured, "ketchup", "Stage37/ketchup",
                       {kFriesAt.x - kBottleAt.x, kFriesAt.y - kBottleAt.y + 80});
    poured->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(37, BuildStage37);

}  // namespace stages
