/*
 * Builds a riddle with four answer buttons and binds the one at index kWater to the passing
 * handler and the rest to the wrong one.
 */
#include "stages/101-147/stage_115.h"

namespace stages {

namespace {

constexpr std::array<Answer, 4> kAnswers{{
    {"yifu", "衣服"},
    {"shui", "水"},
    {"panzi", "盘子"},
    {"shou", "手"},
}};
// A zero-based index into kAnswers; it must follow its entry if the list is reordered.
constexpr size_t kWater = 1;

void BuildStage115(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage115Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "什么东西越洗越脏？", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "pen", "Stage115/pen", {0, 130});

    auto* stage = frame.Add<Stage115>();
    const auto buttons = AddAnswers(ui, {.centre = {0, -250}}, kAnswers);
    BindAnswers<Stage115>(buttons, kWater, stage, &Stage115::OnClick1, &Stage115::OnClick2);
}

}  // namespace

QT_REGISTER_STAGE(115, BuildStage115);

}  // namespace stages
