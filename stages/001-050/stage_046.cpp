/*
 * Draws the children's game as a still picture and puts a typed answer field below it; the stage
 * class adds only its answer and verdict settings to the typed-answer base.
 */
#include "stages/001-050/stage_046.h"

namespace stages {

namespace {

struct Child {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
};

// The eagle faces the hen, who spreads her arms before the line of chicks.
constexpr std::array<Child, 5> kChildren{{
    {"eagle", "Stage46/eagle", {-225, 190}},
    {"hen", "Stage46/hen", {-55, 190}},
    {"chick1", "Stage46/chick", {80, 170}},
    {"chick2", "Stage46/chick", {175, 170}},
    {"chick3", "Stage46/chick", {270, 170}},
}};

void BuildStage46(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage46Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小朋友们在玩什么游戏？", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "playground", "Stage46/playground", {0, 180});
    // Added after the playground so that the children are drawn over it.
    for (const Child& child : kChildren) kit::AddDecoration(ui, child.name, child.sprite, child.at);

    // The stage has to exist before AddTypedAnswer, which is given it together with the field.
    auto* stage = frame.Add<Stage46>();
    AddTypedAnswer(ui, stage, {0, -150}, "Stage46/field", "输入游戏的名字", 8);
}

}  // namespace

QT_REGISTER_STAGE(46, BuildStage46);

}  // namespace stages
