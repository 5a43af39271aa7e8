/*
 * Judges two rival ways to answer: a cup dragged into a box and words typed into a field. Drag
 * events move the cup through Move, and its trigger entering the box reports the pass. The end of
 * an edit calls OnChanged, which reports a wrong try or nothing, never a pass. One component on
 * the cup serves both, so BuildStage32 hands it the field.
 */
#include "stages/001-050/stage_032.h"

namespace stages {

void Stage32::Move() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage32::OnChanged() {
    if (!input) return;
    const std::string& typed = input->text();
    // An empty text or the one judged last gives no verdict: "soap" is wrong once, and ending the
    // edit again with "soap" is ignored.
    if (!typed.empty() && typed != inputText) WrongVerdict();
    // Stored even when empty, so a word typed again after clearing the field counts as new.
    inputText = typed;
}

void Stage32::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsNamed(other, kBox)) PassVerdict();
}

namespace {

void BuildStage32(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage32Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "什么东西越洗越脏？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Ask", "把答案放进框里。", {0, 360}, kit::kBodySize);

    engine::Object* box = kit::AddImage(ui, "input", "Stage32/field", {0, 220})->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = 8;
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kHeadingSize, kit::color::kInk, {520, 100});
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入答案", {}, kit::kBodySize,
                                      {0.6f, 0.6f, 0.6f}, {520, 100});

    // The name has to equal kBox, which the trigger check compares with.
    engine::Object* kuang = kit::AddDecoration(ui, "kuang", "Stage32/box", {0, -60})->gameObject();
    kit::AddBoxCollider(kuang, /*isTrigger=*/true);

    // On the shelf: soap and a towel to look at, and the cup, which the finger can move.
    kit::AddDecoration(ui, "shelf", "Stage32/shelf", {0, -440});
    kit::AddDecoration(ui, "soap", "Stage32/soap", {-220, -360});
    kit::AddDecoration(ui, "towel", "Stage32/towel", {220, -360});
    engine::Object* cup = kit::AddImage(ui, "water", "Stage32/water", {0, -350})->gameObject();
    kit::AddBoxCollider(cup, /*isTrigger=*/true);

    auto* stage = frame.Add<Stage32>(cup);
    stage->input = field;
    stage->text = field->textComponent;
    cup->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                    &Stage32::Move);
    // Judged when the edit ends (Enter, or a tap elsewhere), not at every keystroke.
    field->onEndEdit.AddListener(stage, &Stage32::OnChanged);
}

}  // namespace

QT_REGISTER_STAGE(32, BuildStage32);

}  // namespace stages
