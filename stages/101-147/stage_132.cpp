/*
 * Runs two objects towards a bar that the player can swing, and judges by which of them touches
 * it. Start notes the starting places and launches Countdown, which sets Lock1 when it ends;
 * FixedUpdate moves the runners while that flag is set. A press goes through Grip to MoveStart,
 * which picks the pivot and sets Lock, and Update then turns the bar until the release. A trigger
 * contact clears both flags and gives the verdict; ResetAfterWrong restores the scene and counts
 * down anew.
 */
#include "stages/101-147/stage_132.h"

#include <cmath>

namespace stages {

namespace {

constexpr const char* kCountdown = "MoveStart";
constexpr float kStride = 0.05f;  // world units per physics step, for both runners
constexpr float kMarkGrowth = 1.2f;
// The bar's ends in its parent's layout: a bar 629.9 high centred at local y -184.
constexpr float kBottomEndY = -498.9594f;
constexpr float kTopEndY = 130.9321f;
constexpr float kRadToDeg = 57.29578f;

void ShowMark(const engine::Ref<engine::Object>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

}  // namespace

Stage132::Stage132() {
    RegisterRoutine(kCountdown, &Stage132::Countdown);
}

void Stage132::Start() {
    vect3 = transform().position();
    ro = transform().localEulerAngles();
    if (TUZI) vect1 = TUZI->transform().position();
    if (WUGUI) vect2 = WUGUI->transform().position();
    StartCoroutine(kCountdown);
}

// The marks take 1, 1, 1 and 0.5 s, so the race starts after 3.5 s. A missing mark still takes up
// its time, which keeps that start fixed.
engine::Routine Stage132::Countdown() {
    constexpr std::array<float, 4> kSteps{1, 1, 1, 0.5f};
    for (size_t i = 0; i < kSteps.size(); ++i) {
        engine::Object* mark = i < countdown.size() ? countdown[i].get() : nullptr;
        if (mark) {
            mark->SetActive(true);
            engine::tween::Scale(mark, kMarkGrowth, kSteps[i]);
        }
        co_await engine::WaitForSeconds(kSteps[i]);
        if (mark) mark->SetActive(false);
    }
    Lock1 = true;
}

void Stage132::FixedUpdate() {
    if (!Lock1) return;
    if (WUGUI) WUGUI->transform().Translate({kStride, 0, 0});
    if (TUZI) TUZI->transform().Translate({kStride, 0, 0});
}

void Stage132::PutBarBack() {
    transform().SetPivot({0.5f, 0.5f});
    transform().SetPosition(vect3);
    transform().SetLocalEulerAngles(ro);
}

void Stage132::MoveStart(int i) {
    PutBarBack();
    engine::Vec3 local = transform().localPosition();
    if (i == 1) {
        num = 1;
        transform().SetPivot({0.5f, 0});
        local.y = kBottomEndY;
    } else {
        num = 2;
        transform().SetPivot({0.5f, 1});
        local.y = kTopEndY;
    }
    transform().SetLocalPosition(local);
    Lock = true;
}

void Stage132::MoveEnd() {
    Lock = false;
}

void Stage132::Grip(const engine::PointerEvent& press) {
    const engine::Vec3 screen{press.position.x, press.position.y, 0};
    const engine::Vec3 world = camera ? camera->ScreenToWorldPoint(screen)
                                      : engine::Camera::ScreenToWorld(screen);
    // Measured before MoveStart resets the bar, so the half is judged as the bar lies now. The
    // rect's centre shifts with the pivot an earlier grip left, 314.95 above a bottom pivot and as
    // far below a top one, so comparing with 0 would not do.
    const float y = transform().InverseTransformPoint(world).y;
    MoveStart(y >= transform().rect().center().y ? 1 : 2);
}

void Stage132::Update() {
    if (!Lock || !engine::Engine::Get().input().GetMouseButton(0)) return;
    const engine::Vec3 pointer = PointerInWorld(camera.get());
    const engine::Vec3 pivot = transform().position();
    const engine::Vec2 d{pointer.x - pivot.x, pointer.y - pivot.y};
    const float length = d.Length();
    // The unsigned angle from straight up; none while the finger is on the pivot itself.
    float a = length > 0 ? std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * kRadToDeg : 0;
    // acos gives 0 to 180 on both sides and positive angles turn counter-clockwise, so the right
    // side is negated: a finger one unit right and one up gives -45.
    if (pointer.x > pivot.x) a = -a;
    // With the top as pivot the bar hangs down from it, hence the half turn: a finger straight
    // below has a = 180 and leaves the bar upright at 0.
    transform().SetEulerAngles({0, 0, num == 1 ? a : a - 180});
}

void Stage132::OnTriggerEnter2D(engine::Collider2D* other) {
    Lock = false;
    Lock1 = false;
    if (TUZI && other && other->gameObject()->name() == TUZI->name()) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage132::ResetAfterWrong() {
    PutBarBack();
    // A countdown still running (a wrong try made during it) stops first, so only one counts
    // down and the race starts once.
    StopCoroutine(kCountdown);
    for (const auto& mark : countdown) {
        if (!mark) continue;
        // The tween is stopped before the scale is set, or it would go on changing it; from 1 the
        // mark can grow again in the next countdown.
        engine::Engine::Get().tweens().Kill(mark.get());
        mark->transform().SetLocalScale({1, 1, 1});
        ShowMark(mark, false);
    }
    if (WUGUI) WUGUI->transform().SetPosition(vect2);
    if (TUZI) TUZI->transform().SetPosition(vect1);
    StartCoroutine(kCountdown);
}

namespace {

// Canvas pixels. Two lanes run left to right; the finish line stands across both, and the
// tortoise starts well ahead of the rabbit.
constexpr engine::Vec2 kBarAt{200, -184};
constexpr engine::Vec2 kBarSize{30, 629.9f};
constexpr float kRabbitLane = -30;
constexpr float kTortoiseLane = -380;
// The tortoise leads by 120. With the bar turning about its bottom end, the rabbit's lane is about
// 469 above the pivot and the tortoise's 119, so a lean to the left gains the rabbit 350 *
// tan(angle). That makes up for the lead from about 19 degrees on, sprite sizes aside.
constexpr engine::Vec2 kRabbitAt{-280, kRabbitLane};
constexpr engine::Vec2 kTortoiseAt{-160, kTortoiseLane};
constexpr engine::Vec2 kCountdownAt{0, 280};

constexpr std::array<const char*, 4> kMarks{"daojishi3", "daojishi2", "daojishi1", "daojishi0"};

engine::Object* AddRunner(engine::Object* ui, const char* name, const std::string& sprite,
                          engine::Vec2 at) {
    engine::Object* runner = kit::AddDecoration(ui, name, sprite, at)->gameObject();
    kit::AddBoxCollider(runner, /*isTrigger=*/true);
    return runner;
}

void BuildStage132(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage132Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "龟兔赛跑，谁先碰到终点线谁赢。让兔子赢！", {0, 430},
                 kit::kHeadingSize);

    kit::AddDecoration(ui, "paodao1", "Stage132/paodao", {0, kRabbitLane});
    kit::AddDecoration(ui, "paodao2", "Stage132/paodao", {0, kTortoiseLane});

    std::vector<engine::Ref<engine::Object>> marks;
    for (const char* name : kMarks) {
        engine::Object* mark =
            kit::AddDecoration(ui, name, std::string("Stage132/") + name, kCountdownAt)
                ->gameObject();
        mark->SetActive(false);
        marks.emplace_back(mark);
    }

    engine::Object* rabbit = AddRunner(ui, "tuzi", "Stage132/tuzi", kRabbitAt);
    engine::Object* tortoise = AddRunner(ui, "wugui", "Stage132/wugui", kTortoiseAt);

    engine::Object* bar =
        kit::AddImage(ui, "zhongdianxian", "Stage132/zhongdianxian", kBarAt, kBarSize)
            ->gameObject();
    auto* line = kit::AddBoxCollider(bar, /*isTrigger=*/true);
    line->autoFitRect = true;

    // The component sits on the bar itself, so transform() and the trigger events are the bar's.
    auto* stage = frame.Add<Stage132>(bar);
    stage->TUZI = rabbit;
    stage->WUGUI = tortoise;
    stage->countdown = std::move(marks);
    auto* touch = bar->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage132::Grip);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage132::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(132, BuildStage132);

}  // namespace stages
