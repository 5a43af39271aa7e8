/*
 * Shows a shortened queue with its clue and takes the typed head count; all the work is in the
 * builder, and the stage class only supplies the answer.
 */
#include "stages/001-050/stage_049.h"

namespace stages {

namespace {

// The queue as the player sees it: a few children at each end, Xiaoming among them, the
// middle left out.
constexpr std::array<float, 8> kChildrenX{-310, -250, -190, -130, 130, 190, 250, 310};
// Dots on either side of Xiaoming at 0, between him and the children at -130 and 130. They mark
// the queue as cut short: 9 figures are drawn, while the answer is 7 + 9 - 1 = 15.
constexpr std::array<float, 2> kGapsX{-72, 72};
constexpr float kQueueY = 170;

void BuildStage49(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.0f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage49Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这一队一共有多少人？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Clue", "小明从前往后数排第7个，\n从后往前数排第9个。", {0, 330},
                 kit::kBodySize);

    kit::AddDecoration(ui, "front", "Stage49/front", {-280, kQueueY - 115});
    kit::AddDecoration(ui, "back", "Stage49/back", {280, kQueueY - 115});
    // Names count from 1, so the objects are child1 to child8.
    for (size_t i = 0; i < kChildrenX.size(); ++i)
        kit::AddDecoration(ui, "child" + std::to_string(i + 1), "Stage49/child",
                           {kChildrenX[i], kQueueY});
    for (size_t i = 0; i < kGapsX.size(); ++i)
        kit::AddDecoration(ui, "dots" + std::to_string(i + 1), "Stage49/dots", {kGapsX[i], kQueueY});
    kit::AddDecoration(ui, "xiaoming", "Stage49/xiaoming", {0, kQueueY});

    auto* stage = frame.Add<Stage49>();
    AddTypedAnswer(ui, stage, {0, -150}, "Stage49/field", "输入人数", 4);
}

}  // namespace

QT_REGISTER_STAGE(49, BuildStage49);

}  // namespace stages
