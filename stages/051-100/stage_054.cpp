#include "stages/051-100/stage_054.h"

namespace stages {

void Stage54::Enter() {
    PassVerdict();
}

namespace {

struct Animal {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
};

// Near animals drawn big, the elephant small on the far hill.
constexpr std::array<Animal, 3> kNearAnimals{{
    {"laoshu", "Stage54/mouse", {-150, -260}},
    {"mao", "Stage54/cat", {190, -40}},
    {"tuzi", "Stage54/rabbit", {-200, 40}},
}};

void BuildStage54(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage54Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "点一下最大的动物。", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "hill", "Stage54/hill", {120, 250});
    for (const Animal& animal : kNearAnimals) kit::AddDecoration(ui, animal.name, animal.sprite, animal.at);

    // The mark is a picture on a canvas of its own, over the animals.
    engine::Destroy(frame.tick);
    engine::Destroy(frame.cross);
    engine::Object* marks = kit::AddCanvas("Stage54Marks", kit::kOrderMarks);
    frame.tick = kit::AddDecoration(marks, "yes", "Stage/tick", {0, 150})->gameObject();
    frame.tick->SetActive(false);
    frame.cross = nullptr;
    auto* stage = frame.Add<Stage54>();

    engine::Object* elephant =
        kit::AddImage(ui, "daxiang", "Stage54/elephant", {150, 290})->gameObject();
    elephant->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage54::Enter);
}

}  // namespace

QT_REGISTER_STAGE(54, BuildStage54);

}  // namespace stages
