/*
 * Lets a curtain be pulled sideways off two answer buttons and judges the button that is clicked.
 * The component sits on the curtain itself, since the drag and the return home both move its own
 * object; the buttons below call the same component. Letting go ends the drag, and a wrong answer
 * brings the curtain back.
 */
#include "stages/101-147/stage_122.h"

namespace stages {

void Stage122::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

// The drag was made with Axis::X, so the curtain keeps its height however the finger moves.
void Stage122::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage122::MoveEnd() {
    Lock = false;
    drag.Release();
}

namespace {

// Canvas pixels. The curtain hangs over both answers.
constexpr float kAnswersY = -60;
constexpr engine::Vec2 kRightAt{160, kAnswersY};
constexpr engine::Vec2 kWrongAt{-160, kAnswersY};
constexpr engine::Vec2 kAnswerSize{240, 160};

void BuildStage122(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.2f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage122Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "8 + 8 = ?", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "请选出正确答案", {0, 340}, kit::kBodySize);

    engine::Button* right = kit::AddButton(ui, "daan16", "16", kRightAt, kAnswerSize);
    engine::Button* wrong = kit::AddButton(ui, "daan18", "18", kWrongAt, kAnswerSize);
    kit::LabelOf(right)->fontSize = kit::kTitleSize;
    kit::LabelOf(wrong)->fontSize = kit::kTitleSize;

    // Created after the buttons so that it lies over them and takes the presses until it is pulled
    // aside. It has to cover x from -280 to 280, the outer edges of two answers 240 wide centred
    // at -160 and 160.
    engine::Object* curtain =
        kit::AddImage(ui, "chuanglian", "Stage122/chuanglian", {0, kAnswersY})->gameObject();
    auto* stage = frame.Add<Stage122>(curtain);
    auto* touch = curtain->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage122::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage122::MoveEnd);
    right->onClick.AddListener(stage, &Stage122::OnClick1);
    wrong->onClick.AddListener(stage, &Stage122::OnClick2);
}

}  // namespace

QT_REGISTER_STAGE(122, BuildStage122);

}  // namespace stages
