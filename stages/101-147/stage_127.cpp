/*
 * Plays a punch as a short timed sequence and then decides its outcome by the punch number. A
 * button calls OnClick, which closes Lock and starts the coroutine IL. IL either opens Lock again
 * itself, leaves that to Rong1 after a dodge, or keeps it closed after the knockout. The shake in
 * Update runs beside all this and touches none of its state.
 */
#include "stages/101-147/stage_127.h"

namespace stages {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

Stage127::Stage127() {
    // Invoke finds the method by this string, so it must match the one used in IL.
    RegisterMethod("Rong1", &Stage127::Rong1);
}

void Stage127::OnClick(int n) {
    // Dropping presses during a punch also protects num, which IL reads only after its two waits.
    if (!Lock) return;
    Lock = false;
    num = n;
    StartCoroutine(IL());
}

// The outcome falls 0.2 s after the press, two waits of 0.1 s. Any new branch must see to it that
// Lock opens again, or the buttons stay dead.
engine::Routine Stage127::IL() {
    SetActive(chuquans[0], true);
    co_await engine::WaitForSeconds(kFrameSeconds);
    SetActive(chuquans[0], false);
    SetActive(chuquans[1], true);
    co_await engine::WaitForSeconds(kFrameSeconds);
    SetActive(chuquans[1], false);
    SetActive(chuquans[2], true);
    switch (num) {
    case 0:
        // The last frame stays out until the dodge resets.
        SetActive(zhengChang, false);
        SetActive(duo, true);
        // The count is raised before the comparison: dodges one and two give 1 and 2 and stay
        // soft, the third gives 3 > 2 and is the wrong try.
        if (++nummm > kSoftMisses) {
            nummm = 0;
            WrongVerdict();
        } else {
            Invoke("Rong1", kSoftMissDelay);
        }
        break;
    // A hook leaves nummm alone, so dodges add up even with hooks between them.
    case 1:
    case 2:
        SetActive(chuquans[2], false);
        SetActive(num == 1 ? yun1 : yun2, true);
        Lock = true;
        break;
    case 3:
        SetActive(chuquans[2], false);
        SetActive(yun3, true);
        PassVerdict();
        break;
    // Opening Lock here keeps an unexpected number from blocking the stage.
    default:
        engine::log::Warn("Stage127: punch {} is none of the four; the next punch is taken", num);
        SetActive(chuquans[2], false);
        Lock = true;
        break;
    }
}

// Shared end of a soft miss and of a wrong try. Lock opens last, when the opponent stands again
// and the fist is gone.
void Stage127::Rong1() {
    SetActive(duo, false);
    SetActive(zhengChang, true);
    SetActive(chuquans[2], false);
    SetActive(game2, false);
    Lock = true;
}

void Stage127::ResetAfterWrong() {
    nummm = 0;
    Rong1();
}

void Stage127::Update() {
    // Nothing here hides yun again, so the first shake that counts ends the polling.
    if (yun && yun->activeSelf()) return;
    if (shake.Update()) SetActive(yun, true);
}

namespace {

// Canvas pixels.
constexpr engine::Vec2 kOpponentAt{0, 150};
constexpr std::array<engine::Vec2, Stage127::kFrames> kFistAt{{{0, -150}, {0, -40}, {0, 70}}};

// The position in kPunches is the number handed to OnClick and on to the switch in IL; reordering
// the entries changes which button wins.
struct Punch {
    const char* label;
    engine::Vec2 at;
};
// By punch number; the uppercut sits apart from the last place, so it is not the obvious one.
constexpr std::array<Punch, 4> kPunches{{
    {"直拳", {170, -320}},
    {"左勾拳", {-170, -320}},
    {"右勾拳", {170, -460}},
    {"上勾拳", {-170, -460}},
}};

// The name is also the picture's file name under Stage127/, so renaming an object means renaming
// its art.
engine::Object* AddHidden(engine::Object* ui, const std::string& name, engine::Vec2 at) {
    engine::Object* object =
        kit::AddDecoration(ui, name, "Stage127/" + name, at)->gameObject();
    object->SetActive(false);
    return object;
}

void BuildStage127(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage127Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一拳打倒对手！", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage127>();
    stage->zhengChang =
        kit::AddDecoration(ui, "zhengChang", "Stage127/zhengChang", kOpponentAt)->gameObject();
    stage->duo = AddHidden(ui, "duo", {kOpponentAt.x + 190, kOpponentAt.y});
    stage->yun = AddHidden(ui, "yun", {kOpponentAt.x, kOpponentAt.y + 150});
    stage->yun1 = AddHidden(ui, "yun1", {kOpponentAt.x - 50, kOpponentAt.y + 70});
    stage->yun2 = AddHidden(ui, "yun2", {kOpponentAt.x + 50, kOpponentAt.y + 70});
    stage->yun3 = AddHidden(ui, "yun3", {kOpponentAt.x, kOpponentAt.y - 30});
    for (int i = 0; i < Stage127::kFrames; ++i)
        stage->chuquans[i] = AddHidden(ui, "chuquan" + std::to_string(i + 1), kFistAt[i]);

    for (int n = 0; n < static_cast<int>(kPunches.size()); ++n) {
        engine::Button* button = kit::AddButton(ui, "quan" + std::to_string(n),
                                                kPunches[n].label, kPunches[n].at, {300, 110});
        button->onClick.AddListener(stage, &Stage127::OnClick, n);
    }
}

}  // namespace

QT_REGISTER_STAGE(127, BuildStage127);

}  // namespace stages
