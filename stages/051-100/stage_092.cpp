/*
 * Runs a countdown puzzle in which taps hide single flies while a shake passes the stage. The
 * first tap sets Lock1, FixedUpdate then schedules Time a second ahead, and each counted tick
 * frees Lock3 for the next one until zero gives a wrong verdict. A shake seen in Update ends the
 * countdown by clearing `isfly`.
 */
#include "stages/051-100/stage_092.h"

namespace stages {

Stage92::Stage92() {
    RegisterMethod("Time", &Stage92::Time);
}

void Stage92::Start() {
    // Gathered here and not in the constructor, because BuildStage92 adds the flies after the
    // component.
    for (engine::Image* fly : gameObject()->GetComponentsInChildren<engine::Image>())
        flies.emplace_back(fly);
}

// Hiding the last fly does not pass: the countdown goes on, and only a shake wins.
void Stage92::OnEnteri(engine::Image* fly) {
    if (!Lock2 || !fly) return;
    Lock1 = true;
    fly->gameObject()->SetActive(false);
}

void Stage92::FixedUpdate() {
    // Lock3 stays false while a tick is pending, so the many fixed steps within a second schedule
    // a single call. Starting from 6, the sixth tick brings `time` to 0.
    if (!(Lock1 && Lock2 && Lock3)) return;
    Lock3 = false;
    Invoke("Time", 1);
}

// A tick already scheduled when the shake passed the stage must not end in a cross.
void Stage92::Time() {
    if (!isfly) return;
    Lock3 = true;
    --time;
    ShowTime();
    if (time != 0) return;
    // Both locks drop before the verdict, so no further tick is scheduled and taps are refused
    // until the reset raises Lock2. Lock1 waits for a new tap, which holds the fresh countdown at
    // 6.
    Lock1 = false;
    Lock2 = false;
    WrongVerdict();
}

void Stage92::ShowTime() {
    if (text) text->text = std::to_string(time);
}

void Stage92::Update() {
    if (shake.Update()) num = 1;
    // `num` stays 1 after a shake; clearing `isfly` is what keeps the pass from repeating every
    // frame.
    if (num != 1 || !isfly) return;
    isfly = false;
    gameObject()->SetActive(false);
    PassVerdict();
    Lock2 = false;
}

void Stage92::ResetAfterWrong() {
    for (const engine::Ref<engine::Image>& fly : flies)
        if (fly) fly->gameObject()->SetActive(true);
    time = kSeconds;
    ShowTime();
    Lock2 = true;
}

namespace {

// Canvas pixels, about the cake's centre.
constexpr engine::Vec2 kCakeAt{0, -120};
constexpr engine::Vec2 kClockAt{230, 250};
constexpr engine::Vec2 kFliesAt[] = {{-130, 40}, {20, 80}, {140, 20}, {-60, -60}, {90, -80}};

void BuildStage92(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage92Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "苍蝇太多了，一下子全赶走！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "dangao", "Stage92/dangao", kCakeAt);
    kit::AddDecoration(ui, "clock", "Stage92/clock", kClockAt);
    engine::Text* countdown = kit::AddText(ui, "text", std::to_string(Stage92::kSeconds),
                                           kClockAt, kit::kTitleSize, kit::color::kInk, {140, 140});
    countdown->raycastTarget = false;
    kit::AddText(ui, "caption", "倒计时", {kClockAt.x, kClockAt.y - 100}, kit::kSmallSize)
        ->raycastTarget = false;

    engine::Object* swarm = kit::AddGroup(ui, "cangying", kCakeAt, {480, 320});
    auto* stage = frame.Add<Stage92>(swarm);
    stage->text = countdown;
    int n = 0;
    for (engine::Vec2 at : kFliesAt) {
        engine::Image* fly =
            kit::AddImage(swarm, "fly" + std::to_string(++n), "Stage92/fly", at);
        fly->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            stage, &Stage92::OnEnteri, fly);
    }
}

}  // namespace

QT_REGISTER_STAGE(92, BuildStage92);

}  // namespace stages
