/*
 * Runs a clock that a coroutine lowers every second, taps raise and wire cuts lower further. num1
 * and num2 hold the time as minutes and seconds, and each path that changes them carries or
 * borrows a minute by itself. A borrow that takes the minutes below zero ends in Explode; the
 * fifth paid cut passes. Both ends clear Lock to stop the countdown, and ResetAfterWrong restores
 * the bomb, the wires and one minute before starting it again.
 */
#include "stages/101-147/stage_106.h"

#include <algorithm>

namespace stages {

namespace {

constexpr int kCutSeconds = 30;
constexpr int kTapSeconds = 5;

// A clock number: two digits below 10, plain decimal otherwise.
std::string TwoDigits(int value) {
    return value >= 0 && value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

void Stage106::Start() {
    StartCountdown();
}

// Only the latest countdown runs: one still waiting from before is stopped first.
void Stage106::StartCountdown() {
    Lock = true;
    // Clearing Lock ends a countdown only at its next wake-up. One still asleep when Lock is set
    // again would go on beside the new one, and the clock would run twice as fast.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(ITime());
}

engine::Routine Stage106::ITime() {
    while (Lock) {
        // The step comes before the wait, so 01:00 turns to 00:59 as the countdown begins. 00:00
        // is still shown for a second; the next step borrows to minute -1 and explodes before
        // ShowTime can print it.
        if (--num2 < 0) {
            num2 += 60;
            --num1;
        }
        if (num1 < 0) {
            Explode();
            co_return;
        }
        ShowTime();
        co_await engine::WaitForSeconds(1);
    }
}

void Stage106::OnClick() {
    // The carry keeps the seconds below 60: 00:57 becomes 62 seconds, shown as 01:02.
    num2 += kTapSeconds;
    if (num2 >= 60) {
        num2 -= 60;
        num1 = std::min(num1 + 1, kMaxMinutes);
    }
    ShowTime();
}

void Stage106::OnClick1() { Cut(1); }
void Stage106::OnClick2() { Cut(2); }
void Stage106::OnClick3() { Cut(3); }
void Stage106::OnClick4() { Cut(4); }
void Stage106::OnClick5() { Cut(5); }

void Stage106::Cut(int wire) {
    engine::Object* cut = wires[wire - 1].get();
    // A hidden wire is already cut, so it is neither charged nor counted twice.
    if (!cut || !cut->activeSelf()) return;
    cut->SetActive(false);
    Panding();
}

void Stage106::Panding() {
    // A cut at 01:10 leaves 00:40, one at 00:30 leaves 00:00 and still counts, one at 00:20
    // borrows to minute -1 and explodes. Five cuts cost 150 seconds against the 60 at the start,
    // so over 90 must be wound up, which takes more than 18 taps.
    num2 -= kCutSeconds;
    if (num2 < 0) {
        num2 += 60;
        --num1;
    }
    if (num1 < 0) {
        Explode();
        return;
    }
    ++num;
    ShowTime();
    if (num == kWires) {
        if (doors[1]) doors[1]->SetActive(true);
        Lock = false;
        PassVerdict();
    }
}

void Stage106::Explode() {
    Lock = false;
    if (zhadans) zhadans->SetActive(false);
    if (doors[0]) doors[0]->SetActive(true);
    WrongVerdict();
}

void Stage106::ResetAfterWrong() {
    num = 0;
    if (zhadans) zhadans->SetActive(true);
    for (auto& wire : wires)
        if (wire) wire->SetActive(true);
    for (auto& door : doors)
        if (door) door->SetActive(false);
    num1 = 1;
    num2 = 0;
    ShowTime();
    StartCountdown();
}

void Stage106::ShowTime() {
    if (text) text->text = TwoDigits(num1) + ":" + TwoDigits(num2);
}

namespace {

constexpr std::array<engine::Vec2, Stage106::kWires> kWireAt{{
    {-200, -20}, {-100, -20}, {0, -20}, {100, -20}, {200, -20},
}};
constexpr std::array<const char*, Stage106::kWires> kWireSprites{
    "Stage106/wireRed", "Stage106/wireBlue", "Stage106/wireGreen", "Stage106/wireYellow",
    "Stage106/wireWhite"};
// The handlers take no argument, so each wire needs its own, listed in the order of the wires
// array.
constexpr std::array<void (Stage106::*)(), Stage106::kWires> kCuts{
    &Stage106::OnClick1, &Stage106::OnClick2, &Stage106::OnClick3, &Stage106::OnClick4,
    &Stage106::OnClick5};

void BuildStage106(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage106Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "剪断五根线拆除炸弹！", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage106>();
    stage->zhadans = kit::AddDecoration(ui, "zhadans", "Stage106/bomb", {0, 40})->gameObject();
    // The clock and the wires sit on the bomb but not under it: they stay while it is blown up.
    engine::Button* clock = kit::AddButton(ui, "clock", "", {0, 230},
                                           kit::SpriteSize("Stage106/clock"), "Stage106/clock");
    stage->text = kit::AddText(clock->gameObject(), "text", "01:00", {}, 72,
                               {1, 0.25f, 0.2f}, kit::SpriteSize("Stage106/clock"));
    clock->onClick.AddListener(stage, &Stage106::OnClick);
    for (int i = 0; i < Stage106::kWires; ++i) {
        const std::string sprite = kWireSprites[i];
        engine::Button* wire = kit::AddButton(ui, "wire" + std::to_string(i + 1), "",
                                              kWireAt[i], kit::SpriteSize(sprite), sprite);
        wire->onClick.AddListener(stage, kCuts[i]);
        stage->wires[i] = wire->gameObject();
    }
    stage->doors[0] = kit::AddDecoration(ui, "baozha", "Stage106/boom", {0, 40})->gameObject();
    stage->doors[1] =
        kit::AddDecoration(ui, "chaichu", "Stage106/defused", {0, -330})->gameObject();
    for (auto& door : stage->doors) door->SetActive(false);
    kit::AddText(ui, "Tip", "剪一根线扣30秒", {0, -470}, kit::kBodySize);
}

}  // namespace

QT_REGISTER_STAGE(106, BuildStage106);

}  // namespace stages
