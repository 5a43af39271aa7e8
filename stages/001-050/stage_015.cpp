/*
 * Builds a parking puzzle with a text field and judges the number typed into it. The OK button
 * does not call the stage: it ends the edit, and the field's end-edit event runs OnChanged, so
 * there is one path to a verdict. OnChanged compares the text with the answer and with the text
 * judged before, then announces a pass or a wrong try. Succes and RongCal, registered by name,
 * finish the job.
 */
#include "stages/001-050/stage_015.h"

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

Stage15::Stage15() {
    RegisterMethod("Succes", &Stage15::Succes);
    RegisterMethod("RongCal", &Stage15::RongCal);
}

void Stage15::OnChanged() {
    if (!input) return;
    const std::string& typed = input->text();
    // The match is on exact text, so "087" is a wrong try. It comes before the comparison with the
    // last text, so "87" announces the pass even if it was the last text too.
    if (typed == kAnswer) {
        AnnouncePass(*this, yes.get(), kPassDelay, "Succes");
    } else if (typed != inputtext && !typed.empty()) {
        // Needs new, non-empty text: ending the edit twice in a row on "86" announces one wrong
        // try, and an empty field announces none.
        AnnounceWrong(*this, Rong.get(), kWrongDelay, "RongCal");
    }
    // Empty text is remembered too, so "86", then an empty field, then "86" again gives two wrong
    // tries.
    inputtext = typed;
}

void Stage15::Succes() {
    PassReport(*this);
}

void Stage15::RongCal() {
    // The try is counted here, together with hiding the cross, and not in OnChanged; counting in
    // both would charge it twice.
    WrongTryCount(*this);
    if (Rong) Rong->SetActive(false);
}

namespace {

// The parking row as the driver sees it; upside down it counts 86, 87, 88, 89, 90, 91.
constexpr std::array<const char*, 6> kSpaces{"16", "06", "68", "88", "", "98"};
// Counted from zero, so this is the fifth space, the one with the empty label. Its right neighbour
// "98" reads 86 upside down, which makes this one 87. Moving the car means changing the label row
// and kAnswer as well.
constexpr int kCarSpace = 4;
constexpr engine::Vec2 kSpaceSize{112, 210};
constexpr float kSpacesY = 150;

void BuildStage15(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage15Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这辆车停在几号车位？", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage15/lot", {0.35f, 0.36f, 0.40f}, "", {700, 260}, "rect");
    kit::Placeholder("Stage15/space", {0.45f, 0.46f, 0.50f}, "", {104, 200}, "rect");
    kit::Placeholder("Stage15/car", {0.90f, 0.30f, 0.28f}, "汽车", {92, 160});
    kit::Placeholder("Stage15/field", {1.0f, 1.0f, 1.0f}, "", {360, 110});
    kit::AddImage(ui, "lot", "Stage15/lot", {0, kSpacesY}, {700, 260})->raycastTarget = false;
    for (size_t i = 0; i < kSpaces.size(); ++i) {
        // Runs from x = -290 to 290 in steps of 116, leaving 4 units between spaces 112 wide. The
        // car's space, i = 4, is at x = 174.
        const engine::Vec2 at{-290 + 116.0f * static_cast<float>(i), kSpacesY};
        engine::Image* space =
            kit::AddImage(ui, "space" + std::to_string(i + 1), "Stage15/space", at, kSpaceSize);
        space->raycastTarget = false;
        kit::AddText(space->gameObject(), "number", kSpaces[i], {0, -50}, kit::kHeadingSize,
                     kit::color::kLight, {100, 60});
        if (static_cast<int>(i) == kCarSpace)
            kit::AddImage(space->gameObject(), "car", "Stage15/car", {0, 10}, {92, 160})
                ->raycastTarget = false;
    }

    engine::Image* box = kit::AddImage(ui, "input", "Stage15/field", {0, -130}, {360, 110});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->characterLimit = 6;
    field->textComponent = kit::AddText(box->gameObject(), "Text", "", {}, kit::kTitleSize,
                                        kit::color::kInk, {340, 100});
    field->placeholder = kit::AddText(box->gameObject(), "Placeholder", "点这里输入车位号", {},
                                      kit::kSmallSize, {0.6f, 0.6f, 0.6f}, {340, 100});
    // Ending the edit (the keyboard's Enter, the button, a tap elsewhere) judges the number.
    engine::Button* ok = kit::AddButton(ui, "ok", "确定", {0, -290});
    ok->onClick.AddListener(field, &engine::InputField::DeactivateInputField);

    auto* stage = frame.root->AddComponent<Stage15>();
    stage->input = field;
    stage->yes = frame.tick;
    stage->Rong = frame.cross;
    field->onEndEdit.AddListener(stage, &Stage15::OnChanged);
}

}  // namespace

QT_REGISTER_STAGE(15, BuildStage15);

}  // namespace stages
