/*
 * The stage scene and the play screen are linked only by the static `Stage87::num`, which Update
 * polls. Start and the wrong reset set it to 0, so every attempt needs a new press. Lock makes the
 * choices appear once per press, and Lock1 admits one verdict per attempt.
 */
#include "stages/051-100/stage_087.h"

#include "core/user_pref_key.h"
#include "engine/prefs.h"

namespace stages {

// The static outlives the scene, so it also needs clearing on a process reset.
QT_REGISTER_PROCESS_RESET(&Stage87::Reset);

void Stage87Enter::Start() {
    Stage87::num = 0;
}

void Stage87Enter::Update() {
    if (Lock && Stage87::num == 1) {
        Lock = false;
        if (game3) game3->SetActive(true);
    }
    // Re-arms the reveal after a wrong try: the reset only zeroes `num`, and Lock follows on the
    // next Update.
    if (Stage87::num == 0) Lock = true;
}

void Stage87Enter::EN1() {
    if (!Lock1) return;
    Lock1 = false;
    PassVerdict();
}

void Stage87Enter::EN2() {
    if (!Lock1) return;
    Lock1 = false;
    WrongVerdict();
}

void Stage87Enter::ResetAfterWrong() {
    if (game3) game3->SetActive(false);
    Stage87::num = 0;
    Lock1 = true;
}

// The play scene finds this component by its class name.
[[maybe_unused]] static const bool kStage87MainRegistered =
    RegisterPlayScreenButton<Stage87Main>(Stage87Main::kClassName);

namespace {

constexpr std::array<Answer, 2> kChoices{{
    {"EN2", "西边"},
    {"EN1", "东边"},
}};
// Index of the right answer in kChoices; it must change if the entries are reordered.
constexpr size_t kEast = 1;

void BuildStage87(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.6f, 0});
    frame.tick->SetName("game1");
    frame.cross->SetName("game2");
    engine::Object* ui = kit::AddCanvas("Stage87Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "太阳从哪边升起？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "咦，选项去哪儿了？", {0, 360}, kit::kBodySize);
    kit::AddDecoration(ui, "taiyang", "Stage87/taiyang", {0, 130});

    auto* stage = frame.Add<Stage87Enter>();
    engine::Object* choices = kit::AddGroup(ui, "game3", {0, -250}, {720, 200});
    const auto buttons = AddAnswers(choices, {.centre = {}}, kChoices);
    BindAnswers<Stage87Enter>(buttons, kEast, stage, &Stage87Enter::EN1, &Stage87Enter::EN2);
    choices->SetActive(false);
    stage->game3 = choices;
}

}  // namespace

QT_REGISTER_STAGE(87, BuildStage87);

}  // namespace stages
