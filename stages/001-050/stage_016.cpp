#include "stages/001-050/stage_016.h"

namespace stages {

void Stage16::Update() {
    if (shake.Update()) num = 1;
    if (obj1) obj1->SetActive(num == 0);
    if (obj2) obj2->SetActive(num != 0);
}

namespace {

void BuildStage16(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage16Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小熊够不着苹果，帮帮它！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "grass", "Stage16/grass", {0, -530});
    kit::AddDecoration(ui, "trunk", "Stage16/trunk", {40, -250});
    kit::AddDecoration(ui, "crown", "Stage16/crown", {40, 60});
    kit::AddDecoration(ui, "bear", "Stage16/bear", {-210, -310});

    // Before the shake the apple hangs high in the tree; after it, it lies on the grass.
    engine::Object* before = kit::AddGroup(ui, "obj1");
    engine::Image* high = kit::AddImage(before, "treeApple", "Stage16/apple", {130, 150});
    engine::Object* after = kit::AddGroup(ui, "obj2");
    engine::Image* fallen = kit::AddImage(after, "groundApple", "Stage16/apple", {190, -470});
    after->SetActive(false);

    auto* stage = frame.Add<Stage16>();
    stage->obj1 = before;
    stage->obj2 = after;
    fallen->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage,
                                                                              &Stage16::Succes);
    high->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage16::Rong);
}

}  // namespace

QT_REGISTER_STAGE(16, BuildStage16);

}  // namespace stages
