// Stage 69 has no component of its own: a riddle whose answers the riddle component of stage 19
// judges. The right answer shows the murky water in the basin and passes; a wrong one counts at
// once and can be tried again.
#include "stages/001-050/stage_019.h"

namespace stages {

namespace {

constexpr std::array<Answer, 4> kAnswers{{
    {"yifu", "衣服"},
    {"wankuai", "碗筷"},
    {"shui", "水"},
    {"shoupa", "手帕"},
}};
constexpr size_t kWater = 2;

void BuildStage69(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage69Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "什么东西越洗越脏？", {0, 430}, kit::kHeadingSize);

    engine::Object* basin = kit::AddDecoration(ui, "pen", "Stage69/pen", {0, 150})->gameObject();
    engine::Object* water =
        kit::AddDecoration(basin, "zangshui", "Stage69/zangshui", {0, 20})->gameObject();
    water->SetActive(false);

    auto* riddle = frame.Add<Stage19>();
    riddle->obj = water;

    const auto buttons = AddAnswers(ui, {.centre = {0, -300}, .labelSize = 48}, kAnswers);
    BindAnswers<Stage19>(buttons, kWater, riddle, &Stage19::Right, &Stage19::Rong);
}

}  // namespace

QT_REGISTER_STAGE(69, BuildStage69);

}  // namespace stages
