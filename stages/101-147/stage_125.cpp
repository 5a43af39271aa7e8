/*
 * Runs a race between a tortoise that moves by itself and a rabbit that moves one step per tap. A
 * countdown coroutine opens the race by setting Lock for the tortoise and Lock1 for the taps. The
 * component sits on the finish line, so the first runner to touch it closes both locks and decides
 * the verdict. After a wrong try the runners go back to the positions recorded in Start and the
 * countdown runs again.
 */
#include "stages/101-147/stage_125.h"

#include "core/user_pref_key.h"
#include "engine/prefs.h"

namespace stages {

QT_REGISTER_PROCESS_RESET(&Stage125::Reset);

// ---- the race

void Stage125Crotral::Start() {
    Stage125::num = 0;
    if (TUZI) vect1 = TUZI->transform().position();
    if (WUGUI) vect2 = WUGUI->transform().position();
    StartCoroutine(MoveStart());
}

// A missing picture still takes up its time, so the countdown keeps its length.
engine::Routine Stage125Crotral::ShowCount(size_t i, float seconds) {
    engine::Object* picture = countdown[i].get();
    if (picture) {
        picture->SetActive(true);
        engine::tween::Scale(picture, 1.2f, seconds);
    }
    co_await engine::WaitForSeconds(seconds);
    // Looked up again instead of using the pointer from before the wait, as the object may be gone
    // by now.
    if (countdown[i]) countdown[i]->SetActive(false);
}

engine::Routine Stage125Crotral::MoveStart() {
    // The steps run one after another, 1 + 1 + 1 + 0.5 = 3.5 seconds in all, and then both runners
    // are released together.
    co_await ShowCount(0, 1);
    co_await ShowCount(1, 1);
    co_await ShowCount(2, 1);
    co_await ShowCount(3, 0.5f);
    Lock1 = true;
    Lock = true;
}

void Stage125Crotral::Update() {
    if (!Lock) return;
    // One step per frame with no time factor, so the tortoise's speed follows the frame rate.
    if (Stage125::num == 0 && WUGUI) WUGUI->transform().Translate({kTortoiseStep, 0, 0});
    // Any value other than 0 stops the tortoise, and it stays stopped until a countdown sets Lock
    // again.
    if (Stage125::num != 0) Lock = false;
}

void Stage125Crotral::OnClick() {
    if (Lock1 && TUZI) TUZI->transform().Translate({kRabbitStep, 0, 0});
}

void Stage125Crotral::OnTriggerEnter2D(engine::Collider2D* other) {
    // Both runners are stopped before the verdict, so the loser does not go on to the line.
    Lock = false;
    Lock1 = false;
    // The rabbit is recognised by its object's name; any other contact counts as a loss.
    if (other && TUZI && other->gameObject()->name() == TUZI->name())
        PassVerdict();
    else
        WrongVerdict();
}

void Stage125Crotral::ResetAfterWrong() {
    Stage125::num = 0;
    // Undoes the growth to 1.2 at once; otherwise the next countdown would start at full size and
    // show no growth.
    for (const auto& picture : countdown)
        if (picture) engine::tween::Scale(picture.get(), 1, 0);
    if (WUGUI) WUGUI->transform().SetPosition(vect2);
    if (TUZI) TUZI->transform().SetPosition(vect1);
    StartCoroutine(MoveStart());
}

// ---- the extra button on the play screen

// The play scene finds this component by its class name.
[[maybe_unused]] static const bool kStage125MainRegistered =
    RegisterPlayScreenButton<Stage125Main>(Stage125Main::kClassName);

// ---- the scene

namespace {

// Canvas pixels. Two lanes from the start at the left to the finish line at the right: the
// tortoise needs about 2.5 s, the rabbit about 45 taps.
constexpr float kStartX = -250;
// The centres start 520 pixels from the line, but the race ends a little earlier, when the
// colliders meet.
constexpr float kFinishX = 270;
constexpr float kRabbitLane = 120;
constexpr float kTortoiseLane = -70;
constexpr engine::Vec2 kCountAt{0, 300};
// The order matters: MoveStart shows these by index, the last for half a second. Each name is also
// the picture's file name under "Stage125/".
constexpr std::array<const char*, 4> kCountdown{"daoshu3", "daoshu2", "daoshu1", "kaishi"};

void BuildStage125(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    frame.tick->SetName("game1");
    frame.cross->SetName("game2");
    engine::Object* ui = kit::AddCanvas("Stage125Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小兔子赢得比赛", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "paodao", "Stage125/paodao", {0, (kRabbitLane + kTortoiseLane) / 2});
    kit::AddDecoration(ui, "qidian", "Stage125/qidian", {kStartX, 230});
    engine::Object* line =
        kit::AddDecoration(ui, "zhongdian", "Stage125/zhongdian",
                           {kFinishX, (kRabbitLane + kTortoiseLane) / 2})
            ->gameObject();
    kit::AddBoxCollider(line, /*isTrigger=*/true);
    kit::AddDecoration(ui, "zhongdianzi", "Stage125/zhongdianzi", {kFinishX, 230});

    engine::Object* rabbit =
        kit::AddDecoration(ui, "tuzi", "Stage125/tuzi", {kStartX, kRabbitLane})->gameObject();
    kit::AddBoxCollider(rabbit, /*isTrigger=*/true);
    engine::Object* tortoise =
        kit::AddDecoration(ui, "wugui", "Stage125/wugui", {kStartX, kTortoiseLane})->gameObject();
    kit::AddBoxCollider(tortoise, /*isTrigger=*/true);

    // Put on the line, not on a runner, so that the line's trigger contacts reach
    // OnTriggerEnter2D.
    auto* stage = frame.Add<Stage125Crotral>(line);
    stage->TUZI = rabbit;
    stage->WUGUI = tortoise;
    for (size_t i = 0; i < kCountdown.size(); ++i) {
        engine::Object* count =
            kit::AddDecoration(ui, kCountdown[i], std::string("Stage125/") + kCountdown[i], kCountAt)
                ->gameObject();
        count->SetActive(false);
        stage->countdown[i] = count;
    }
    kit::AddButton(ui, "pao", "跑！", {0, -330})->onClick.AddListener(stage, &Stage125Crotral::OnClick);
}

}  // namespace

QT_REGISTER_STAGE(125, BuildStage125);

}  // namespace stages
