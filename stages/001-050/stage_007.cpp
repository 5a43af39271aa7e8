#include "stages/001-050/stage_007.h"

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
    RegisterMethod("Changed", &Stage7::Changed);
}

void Stage7::Update() {
    new_y = AccelerationY();
    d_y = new_y - old_y;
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
            num = 100;
            PassVerdict();
        } else {
            WrongVerdict();
        }
        return;
    }
    if (text != inputtext && !text.empty()) {
        inputtext = text;
        WrongVerdict();
        input->SetText("");
    }
}

namespace {

constexpr engine::Vec2 kNoteAt{0, 110};

void BuildStage7(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.1f, 0});
    engine::Object* ui = kit::AddCanvas("Stage7Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "答案写在纸条上，填进框里。", {0, 430}, kit::kHeadingSize);

    auto* folded = kit::AddDecoration(ui, "image", "Stage7/note", kNoteAt);
    auto* half = kit::AddDecoration(ui, "image1", "Stage7/note1", kNoteAt);
    auto* open = kit::AddDecoration(ui, "image2", "Stage7/note2", kNoteAt);
    half->gameObject()->SetActive(false);
    open->gameObject()->SetActive(false);

    engine::Object* box = kit::AddImage(ui, "input", "Stage7/field", {0, -300})->gameObject();
    auto* field = box->AddComponent<engine::InputField>();
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kHeadingSize, kit::color::kInk, {520, 100});
    field->placeholder = kit::AddText(box, "Placeholder", "点这里输入答案", {}, kit::kBodySize,
                                      {0.6f, 0.6f, 0.6f}, {520, 100});
    kit::AddText(ui, "HowTo", "输入后按回车确认", {0, -400}, kit::kSmallSize);

    auto* stage = frame.Add<Stage7>();
    stage->image = folded;
    stage->image1 = half;
    stage->image2 = open;
    stage->input = field;
    field->onEndEdit.AddListener(stage, &Stage7::OnChanged);
}

}  // namespace

QT_REGISTER_STAGE(7, BuildStage7);

}  // namespace stages
