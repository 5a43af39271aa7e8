/*
 * Builds a dark room with a hidden switch whose press shows the lit lamp and passes the stage. The
 * lit picture is made hidden, and Enter, bound to the switch, reveals it.
 */
#include "stages/001-050/stage_040.h"

namespace stages {

void Stage40::Enter() {
    if (image) image->gameObject()->SetActive(true);
    PassVerdict();
}

namespace {

// Canvas pixels. The switch is drawn in nearly the colour of the dark wall, beside the door.
constexpr engine::Vec2 kLampAt{0, 250};
constexpr engine::Vec2 kSwitchAt{85, -90};
constexpr engine::Vec2 kSwitchSize{90, 130};

void BuildStage40(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage40Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "房间太黑了，把灯打开！", {0, 430}, kit::kHeadingSize);

    engine::Object* room = kit::AddDecoration(ui, "room", "Stage40/room", {0, -60})->gameObject();
    // The room's centre is at y -60, so 60 is added to cancel it: local 310 is canvas 250, exactly
    // where the lit picture, a child of the canvas, appears.
    kit::AddDecoration(room, "lamp", "Stage40/lamp", {kLampAt.x, kLampAt.y + 60});
    kit::AddDecoration(room, "window", "Stage40/window", {-170, 90});
    kit::AddDecoration(room, "door", "Stage40/door", {220, -160});
    kit::AddDecoration(room, "bed", "Stage40/bed", {-140, -300});

    auto* stage = frame.Add<Stage40>();
    stage->image = kit::AddDecoration(ui, "image", "Stage40/lit", kLampAt);
    stage->image->gameObject()->SetActive(false);
    kit::AddButton(ui, "hiddenButton", "", kSwitchAt, kSwitchSize, "Stage40/switch")
        ->onClick.AddListener(stage, &Stage40::Enter);
}

}  // namespace

QT_REGISTER_STAGE(40, BuildStage40);

}  // namespace stages
