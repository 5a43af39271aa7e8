/*
 * Runs a note revealed by shaking beside a field that takes the code. Update turns a shake into
 * `num` = 1 and, when `lockk` allows, swaps the cover for the note and schedules Hide, which swaps
 * them back and sets `lockk` again. Separately, the end of an edit calls OnChanged, which judges
 * the text whether or not the note has been shown.
 */
#include "stages/001-050/stage_034.h"

namespace stages {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

Stage34::Stage34() {
    // Has to be the same string that Update passes to Invoke.
    RegisterMethod("Hide", &Stage34::Hide);
}

void Stage34::Update() {
    if (shake.Update()) {
        num = 1;
    } else if (num != 1) {
        return;
    }
    // A shake while the note shows stays pending and shows it again once it is hidden.
    if (!lockk) return;
    // A shake at 0 s shows the note and leaves `num` at 0; another at 0.1 s sets it to 1 but stops
    // at the `lockk` test; after Hide at about 0.3 s, the next Update shows the note again.
    num = 0;
    lockk = false;
    SetActive(cover, false);
    SetActive(hidden, true);
    Invoke("Hide", kShown);
}

void Stage34::Hide() {
    lockk = true;
    SetActive(cover, true);
    SetActive(hidden, false);
}

void Stage34::OnChanged() {
    if (!inputField) return;
    // The whole text has to match, so an empty field or "28660" is a wrong try.
    if (inputField->text() == kCode) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

void BuildStage34(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -0.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage34Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "保险箱的密码是多少？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "safe", "Stage34/safe", {0, 200});
    engine::Object* cover =
        kit::AddDecoration(ui, "cover", "Stage34/cover", {0, -10})->gameObject();
    engine::Object* note = kit::AddDecoration(ui, "hidden", "Stage34/code", {0, -10})->gameObject();
    note->SetActive(false);

    engine::Object* box = kit::AddImage(ui, "inputField", "Stage34/field", {0, -230})->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = 8;
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kTitleSize, kit::color::kInk, {400, 100});
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入密码", {}, kit::kBodySize,
                                      {0.6f, 0.6f, 0.6f}, {400, 100});
    // Ending the edit (the keyboard's Enter, this button, a tap elsewhere) judges the code.
    kit::AddButton(ui, "ok", "开锁", {0, -400})
        ->onClick.AddListener(field, &engine::InputField::DeactivateInputField);

    auto* stage = frame.Add<Stage34>();
    stage->hidden = note;
    stage->cover = cover;
    stage->inputField = field;
    field->onEndEdit.AddListener(stage, &Stage34::OnChanged);
}

}  // namespace

QT_REGISTER_STAGE(34, BuildStage34);

}  // namespace stages
