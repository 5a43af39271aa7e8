/*
 * Turns jerks of the phone into steps of an unfolding note and judges the text typed into a field.
 * Update reads the acceleration, moves num to 1 or 2 and, at 2, sets lockk; OnChanged reads lockk
 * to decide how to judge the text. Lock11 closes after a jerk until the delayed Changed opens it
 * again. BuildStage7 creates the pictures and the field and binds the event.
 */
#include "stages/001-050/stage_007.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/sensor_checks.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

// A jerk: the raw reading at or above 1.2, re-armed a second after it was taken.
constexpr TiltCheck kJerk{1.2f};
constexpr float kRearmDelay = 1;

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

Stage7::Stage7() {
    // Invoke and AnnounceWrong are given methods as strings, so a name registered here must match
    // the string used there.
    RegisterMethod("Changed", &Stage7::Changed);
    RegisterMethod("RongCal", &Stage7::RongCal);
    RegisterMethod("Succed", &Stage7::Succed);
}

void Stage7::Update() {
    new_y = AccelerationY();
    d_y = new_y - old_y;
    // One jerk can keep the reading high for several frames; Lock11 makes it count once. From num
    // 0, a reading of 1.3 gives 1, and another after the re-arm delay gives 2.
    if (d_y >= kJerk.threshold && Lock11) {
        Lock11 = false;
        d_y = 0;
        num = num == 1 ? 2 : 1;
        Invoke("Changed", kRearmDelay);
    }
    if (num == 1) {
        Show(image1, true);
        Show(image, false);
    } else if (num == 2) {
        Show(image2, true);
        Show(image1, false);
        // Set again in every frame while num is 2. It stays set if a further jerk takes num back
        // to 1, since only the right answer clears it.
        lockk = true;
    }
}

void Stage7::Changed() {
    Lock11 = true;
}

void Stage7::OnChanged() {
    if (!input) return;
    const std::string text = input->text();
    if (lockk) {
        if (text == kAnswer) {
            lockk = false;
            // Moving num off 2 keeps the next Update from arming the field again.
            num = 100;
            AnnouncePass(*this, yes.get());
        } else {
            AnnounceWrong(*this, Rong.get(), kWrongDelay, "RongCal");
        }
        return;
    }
    // Before arming, the same text is not judged twice in a row: "12" is a wrong try and empties
    // the field, and "12" entered again is ignored. Empty text is skipped, so a cleared field is
    // no try.
    if (text != inputtext && !text.empty()) {
        inputtext = text;
        AnnounceWrong(*this, Rong.get(), kWrongDelay, "RongCal");
        input->SetText("");
    }
}

void Stage7::RongCal() {
    // The try is counted here, not in OnChanged, which only announces it.
    WrongTryCount(*this);
    if (Rong) Rong->SetActive(false);
}

void Stage7::Succed() {
    PassReport(*this);
}

namespace {

constexpr engine::Vec2 kNoteAt{0, 110};

void DescribePictures() {
    const engine::Color paper{1.0f, 0.98f, 0.90f};
    kit::Placeholder("Stage7/note", paper, "折起来的纸条", {260, 200}, "rect");
    kit::Placeholder("Stage7/note1", paper, "打开了一半", {380, 300}, "rect");
    kit::Placeholder("Stage7/note2", paper, "答案错误", {520, 400}, "rect");
    kit::Placeholder("Stage7/field", {1, 1, 1}, "", {560, 110}, "rounded");
}

void BuildStage7(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame("", {0, 1.1f, 0});
    engine::Object* ui = kit::AddCanvas("Stage7Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "答案写在纸条上，填进框里。", {0, 430}, kit::kHeadingSize);

    auto* folded = kit::AddImage(ui, "image", "Stage7/note", kNoteAt, {260, 200});
    auto* half = kit::AddImage(ui, "image1", "Stage7/note1", kNoteAt, {380, 300});
    auto* open = kit::AddImage(ui, "image2", "Stage7/note2", kNoteAt, {520, 400});
    // The three notes share one centre and replace each other by being shown and hidden; none of
    // them takes taps.
    for (engine::Image* note : {folded, half, open}) note->raycastTarget = false;
    half->gameObject()->SetActive(false);
    open->gameObject()->SetActive(false);

    engine::Object* box =
        kit::AddImage(ui, "input", "Stage7/field", {0, -300}, {560, 110})->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kHeadingSize, kit::color::kInk, {520, 100});
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入答案", {}, kit::kBodySize,
                                      {0.6f, 0.6f, 0.6f}, {520, 100});
    kit::AddText(ui, "HowTo", "输入后按回车确认", {0, -400}, kit::kSmallSize);

    auto* stage = frame.root->AddComponent<Stage7>();
    stage->image = folded;
    stage->image1 = half;
    stage->image2 = open;
    stage->yes = frame.tick;
    stage->Rong = frame.cross;
    stage->input = field;
    field->onEndEdit.AddListener(stage, &Stage7::OnChanged);
}

}  // namespace

QT_REGISTER_STAGE(7, BuildStage7);

}  // namespace stages
