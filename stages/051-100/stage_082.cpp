/*
 * Builds a number from key presses and checks it on confirmation. The display text is itself the
 * input: digit keys append to it, the clear key empties it and the confirm key compares it with
 * the answer. A right answer first shows the turned card, and Ente() follows after a delay with
 * the explanation and the pass.
 */
#include "stages/051-100/stage_082.h"

namespace stages {

Stage82::Stage82() {
    // Must be the same name that OnEnter2() hands to Invoke().
    RegisterMethod("Ente", &Stage82::Ente);
}

void Stage82::OnEnter(engine::Text* label) {
    if (text && label) text->text += label->text;
}

void Stage82::OnEnter1() {
    if (text) text->text.clear();
}

void Stage82::OnEnter2() {
    // The comparison is on text, not on a number, so "06" and "66" are wrong, as is an empty
    // display.
    if (text && text->text == kAnswer) {
        if (fanzhuan) fanzhuan->SetActive(true);
        Invoke("Ente", kTurnDelay);
    } else {
        WrongVerdict();
    }
}

void Stage82::Ente() {
    if (shuoming) shuoming->SetActive(true);
    PassVerdict();
}

void Stage82::ResetAfterWrong() {
    OnEnter1();
}

namespace {

constexpr std::array<Answer, 12> kKeys{{
    {"Key1", "1"},
    {"Key2", "2"},
    {"Key3", "3"},
    {"Key4", "4"},
    {"Key5", "5"},
    {"Key6", "6"},
    {"Key7", "7"},
    {"Key8", "8"},
    {"Key9", "9"},
    {"Clear", "清除"},
    {"Key0", "0"},
    {"Confirm", "确定"},
}};
// Positions in kKeys, used when the buttons are wired; reordering the keys means changing these as
// well. With three columns the last row reads clear, 0, confirm.
constexpr size_t kClear = 9;
constexpr size_t kConfirm = 11;

void BuildStage82(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {-2.3f, 2.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage82Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "哪个数字倒过来以后比原来大3？", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "kapian", "Stage82/kapian", {0, 260});

    engine::Object* screen =
        kit::AddDecoration(ui, "xianshi", "Stage82/xianshi", {0, 95})->gameObject();
    auto* stage = frame.Add<Stage82>();
    stage->text = kit::AddText(screen, "text", "", {0, 0}, kit::kTitleSize, kit::color::kLight,
                               kit::SpriteSize("Stage82/xianshi"));

    const auto keys = AddAnswers(
        ui, {.centre = {0, -285}, .columns = 3, .cell = {190, 100}, .gap = {25, 20}}, kKeys);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i == kClear) {
            keys[i]->onClick.AddListener(stage, &Stage82::OnEnter1);
        } else if (i == kConfirm) {
            keys[i]->onClick.AddListener(stage, &Stage82::OnEnter2);
        } else {
            // The key's own label is what gets appended, so a digit key's caption must be exactly
            // its digit.
            keys[i]->onClick.AddListener(stage, &Stage82::OnEnter, kit::LabelOf(keys[i]));
        }
    }

    // Lies at the same place as the card, so showing it looks like the card turning over.
    stage->fanzhuan =
        kit::AddDecoration(ui, "fanzhuan", "Stage82/fanzhuan", {0, 260})->gameObject();
    stage->shuoming =
        kit::AddDecoration(ui, "shuoming", "Stage82/shuoming", {230, 260})->gameObject();
    stage->fanzhuan->SetActive(false);
    stage->shuoming->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(82, BuildStage82);

}  // namespace stages
