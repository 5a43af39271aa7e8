#include "stages/001-050/stage_019.h"

namespace stages {

void Stage19::Right() {
    if (obj) obj->SetActive(true);
    PassVerdict();
}

namespace {

// The answer the turns lead to is the wrong one.
constexpr std::array<Answer, 2> kAnswers{{{"chaonan", "朝南"}, {"chaoxia", "朝下"}}};
constexpr size_t kDown = 1;

void BuildStage19(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {2.4f, 2.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage19Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一头牛向北走，又向西走，\n然后倒退右转，\n它的尾巴朝哪儿？",
                 {0, 375}, kit::kHeadingSize)
        ->raycastTarget = false;
    kit::AddDecoration(ui, "niu", "Stage19/niu", {0, 100});
    engine::Object* tail =
        kit::AddDecoration(ui, "weiba", "Stage19/weiba", {0, -100})->gameObject();
    tail->SetActive(false);

    auto* stage = frame.Add<Stage19>();
    stage->obj = tail;

    const auto buttons = AddAnswers(ui,
                                    {.centre = {0, -300},
                                     .cell = {280, 130},
                                     .gap = {60, 0},
                                     .sprite = "Stage19/daan",
                                     .labelSize = 56},
                                    kAnswers);
    BindAnswers<Stage19>(buttons, kDown, stage, &Stage19::Right, &Stage19::Rong);
}

}  // namespace

QT_REGISTER_STAGE(19, BuildStage19);

}  // namespace stages
