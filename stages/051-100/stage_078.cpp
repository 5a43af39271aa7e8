/*
 * Runs a countdown beside a two-choice riddle. FixedUpdate() schedules a tick, TimaMove() takes
 * off one second and reopens the scheduling, and this repeats until an answer or zero ends it.
 * Both endings put the display back to full, and ResetAfterWrong() raises the three flags again,
 * which restarts the ticking.
 */
#include "stages/051-100/stage_078.h"

namespace stages {

Stage78::Stage78() {
    // Invoke() is given this same string, so the two must match.
    RegisterMethod("TimaMove", &Stage78::TimaMove);
}

// One tick a second: each is scheduled by the physics step after the previous one ran.
void Stage78::FixedUpdate() {
    if (!Lock || !Lock1) return;
    // Closed until the tick has run; otherwise each physics step of that second would schedule
    // another one.
    Lock1 = false;
    Invoke("TimaMove", 1);
}

void Stage78::TimaMove() {
    // A tick scheduled before the answer may still be pending; it must not change the refilled
    // display.
    if (!Lock2) return;
    num -= 1;
    Show(num);
    // From 10, nine ticks leave 9 down to 1 and let the next be scheduled; the tenth reaches 0 and
    // goes on below.
    if (num != 0) {
        Lock1 = true;
        return;
    }
    // Out of time: the cross shows where it stands, without a pop or a sound.
    Lock = false;
    num = kSeconds;
    Show(num);
    if (Image2) Image2->gameObject()->SetActive(true);
    Invoke(kVerdicts.wrong, kTimeOutDelay);
}

bool Stage78::Answer() {
    if (!Lock2) return false;
    Lock2 = false;
    Lock = false;
    num = kSeconds;
    Show(num);
    return true;
}

void Stage78::OnEnter() {
    if (Answer()) PassVerdict();
}

void Stage78::OnEnter1() {
    if (Answer()) WrongVerdict();
}

void Stage78::ResetAfterWrong() {
    Lock = Lock1 = Lock2 = true;
}

void Stage78::Show(int seconds) {
    if (text) text->text = std::to_string(seconds);
}

namespace {

void BuildStage78(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage78Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "树上有10只鸟，开枪打死1只，\n树上还剩几只？", {0, 400},
                 kit::kHeadingSize, kit::color::kInk, {680, 130});
    kit::AddText(ui, "Tip", "限时10秒", {0, 250}, kit::kSmallSize);

    engine::Object* clock =
        kit::AddDecoration(ui, "naozhong", "Stage78/naozhong", {0, 40})->gameObject();
    auto* stage = frame.Add<Stage78>();
    stage->text = kit::AddText(clock, "daojishi", std::to_string(Stage78::kSeconds), {0, -10},
                               kit::kTitleSize * 1.5f, kit::color::kInk, {220, 140});

    const std::array<Answer, 2> answers{{{"jiuzhi", "9只"}, {"lingzhi", "0只"}}};
    const auto buttons = AddAnswers(ui, {.centre = {0, -300}}, answers);
    BindAnswers<Stage78>(buttons, 1, stage, &Stage78::OnEnter, &Stage78::OnEnter1);
}

}  // namespace

QT_REGISTER_STAGE(78, BuildStage78);

}  // namespace stages
