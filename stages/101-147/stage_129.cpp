/*
 * Lets the player pick a pen colour and checks it against the fruit that is tapped. The pen
 * buttons set num, with num1 remembering a held red or blue button so that the second press mixes
 * purple. The fruit handlers pass their index and needed colour to Paint, which either counts a
 * success towards PanDing or gives a wrong verdict. Colour values double as indices into Pen, and
 * fruit numbers as indices into Fruit and the layout tables.
 */
#include "stages/101-147/stage_129.h"

namespace stages {

// Hides the others in the same pass, so one pen at most is visible. Pen must stay in the order of
// Colour.
void Stage129::ShowPen(int colour) {
    for (int i = 0; i < static_cast<int>(Pen.size()); ++i)
        if (Pen[i]) Pen[i]->SetActive(i == colour);
}

// Leaves num1 as it is: with red held, pressing yellow and then blue still gives purple.
void Stage129::Huang() {
    ShowPen(kYellow);
    num = kYellow;
}

// The second of red and blue pressed while the first is held mixes purple.
void Stage129::Hong() {
    // num1 is read before it is set below; the other way round, every press would give purple. Red
    // down gives kRed and num1 1, then blue down gives kPurple.
    num = num1 == 1 ? kPurple : kRed;
    ShowPen(num);
    num1 = 1;
}

void Stage129::Lan() {
    num = num1 == 1 ? kPurple : kBlue;
    ShowPen(num);
    num1 = 1;
}

void Stage129::OnEnd() {
    // The colour in num stays, so a mixed purple can still be used once both buttons are up.
    // Letting go of one button is enough to end the mixing.
    num1 = 0;
}

void Stage129::XiangJiao() {
    Paint(0, kYellow);
}

void Stage129::PuTao() {
    Paint(1, kPurple);
}

void Stage129::PingGuo() {
    Paint(2, kRed);
}

void Stage129::Paint(int fruit, int needed) {
    // A wrong colour returns before the fruit is shown or counted.
    if (num != needed) {
        WrongVerdict();
        return;
    }
    if (Fruit[fruit]) Fruit[fruit]->SetActive(true);
    ++num2;
    PanDing();
}

void Stage129::PanDing() {
    if (num2 >= kFruits) PassVerdict();
}

// Restores the state the stage is built in, with yellow chosen and its pen shown, so that num and
// the visible pen agree.
void Stage129::ResetAfterWrong() {
    num2 = 0;
    num = kYellow;
    num1 = 0;
    ShowPen(kYellow);
    for (const engine::Ref<engine::Object>& fruit : Fruit)
        if (fruit) fruit->SetActive(false);
}

namespace {

// Canvas pixels.
constexpr float kFruitY = 130;
constexpr std::array<float, Stage129::kFruits> kFruitX{-230, 0, 230};
constexpr engine::Vec2 kPenAt{0, -130};
constexpr float kButtonsY = -380;
constexpr std::array<float, 3> kButtonX{-220, 0, 220};

struct FruitLook {
    const char* name;
    void (Stage129::*tap)();
};
// The order must match the indices in the tap handlers: PuTao paints Fruit[1], so the grapes have
// to be entry 1.
constexpr std::array<FruitLook, Stage129::kFruits> kFruitLooks{{
    {"XiangJiao", &Stage129::XiangJiao},
    {"PuTao", &Stage129::PuTao},
    {"PingGuo", &Stage129::PingGuo},
}};

struct PenButton {
    const char* name;
    void (Stage129::*press)();
    bool mixes;  // its release clears the shared held flag
};
// Yellow needs no release handler because Huang never sets num1.
constexpr std::array<PenButton, 3> kPenButtons{{
    {"Huang", &Stage129::Huang, false},
    {"Hong", &Stage129::Hong, true},
    {"Lan", &Stage129::Lan, true},
}};

void BuildStage129(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.3f, 0});
    engine::Object* ui = kit::AddCanvas("Stage129Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "给水果涂上正确的颜色", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage129>();
    for (int i = 0; i < Stage129::kFruits; ++i) {
        const FruitLook& look = kFruitLooks[i];
        const engine::Vec2 at{kFruitX[i], kFruitY};
        engine::Object* fruit =
            kit::AddImage(ui, look.name, std::string("Stage129/") + look.name, at)->gameObject();
        fruit->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::PointerClick,
                                                          stage, look.tap);
        // Drawn over the outline; taps go through it to the fruit, which can be coloured again.
        const std::string coloured = "Fruit" + std::to_string(i);
        stage->Fruit[i] = kit::AddDecoration(ui, coloured, "Stage129/" + coloured, at)->gameObject();
        stage->Fruit[i]->SetActive(false);
    }
    for (int i = 0; i < static_cast<int>(stage->Pen.size()); ++i) {
        const std::string pen = "Pen" + std::to_string(i);
        stage->Pen[i] = kit::AddDecoration(ui, pen, "Stage129/" + pen, kPenAt)->gameObject();
        // Matches the initial num; without this the first pen shown could differ from the colour
        // in use.
        stage->Pen[i]->SetActive(i == Stage129::kYellow);
    }
    for (int i = 0; i < static_cast<int>(kPenButtons.size()); ++i) {
        const PenButton& pen = kPenButtons[i];
        engine::Object* button =
            kit::AddImage(ui, pen.name, std::string("Stage129/") + pen.name, {kButtonX[i], kButtonsY})
                ->gameObject();
        auto* trigger = button->AddComponent<engine::EventTrigger>();
        // Bound to the press and not to a click, since mixing depends on a second button going
        // down while the first is still held.
        trigger->Bind(engine::PointerEventKind::PointerDown, stage, pen.press);
        if (pen.mixes) trigger->Bind(engine::PointerEventKind::PointerUp, stage, &Stage129::OnEnd);
    }
}

}  // namespace

QT_REGISTER_STAGE(129, BuildStage129);

}  // namespace stages
