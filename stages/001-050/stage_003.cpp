#include "stages/001-050/stage_003.h"

namespace stages {

namespace {

constexpr TiltCheck kUpsideDown{0.7f};

}  // namespace

Stage3::Stage3() {
    RegisterMethod("Later", &Stage3::Later);
}

void Stage3::Update() {
    new_y = AccelerationY();
    if (kUpsideDown.UpsideDown() && Lock) {
        Lock = false;
        Invoke("Later", 1);
    }
}

void Stage3::Later() {
    if (obj1) obj1->SetActive(false);
    if (obj2) obj2->SetActive(true);
}

namespace {

constexpr engine::Vec2 kBoxAt{0, 170};
constexpr int kCandies = 5;
constexpr size_t kFive = 4;  // the answer that says 5

void BuildStage3(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.7f, 0});
    engine::Object* ui = kit::AddCanvas("Stage3Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "盒子里有几颗糖？", {0, 430}, kit::kHeadingSize);

    engine::Object* closed = kit::AddImage(ui, "obj1", "Stage3/box", kBoxAt)->gameObject();
    // Turned over, the box lets its candies out.
    engine::Object* open = kit::AddGroup(ui, "obj2", kBoxAt, {600, 300});
    kit::AddImage(open, "boxopen", "Stage3/boxopen", {0, 80});
    for (int i = 0; i < kCandies; ++i) {
        const float x = -200.0f + 100.0f * static_cast<float>(i);
        const float y = i % 2 == 0 ? -40.0f : -100.0f;
        kit::AddImage(open, "candy" + std::to_string(i + 1), "Stage3/candy", {x, y});
    }
    open->SetActive(false);

    auto* stage = frame.Add<Stage3>();
    stage->obj1 = closed;
    stage->obj2 = open;

    // Answers 1 to 8 in two rows.
    std::vector<Answer> answers;
    for (int i = 1; i <= 8; ++i)
        answers.push_back({"Answer" + std::to_string(i), std::to_string(i)});
    const auto buttons = AddAnswers(
        ui, {.centre = {0, -300}, .columns = 4, .cell = {150, 130}, .gap = {20, 30}}, answers);
    BindAnswers<Stage3>(buttons, kFive, stage, &Stage3::OnbtnfClick, &Stage3::OnbtnrongClick);
    // btn1 is the one that says 5; btn2 .. btn8 the others in order.
    engine::Ref<engine::Button>* fields[] = {&stage->btn2, &stage->btn3, &stage->btn4,
                                             &stage->btn5, &stage->btn1, &stage->btn6,
                                             &stage->btn7, &stage->btn8};
    for (size_t i = 0; i < buttons.size(); ++i) *fields[i] = buttons[i];
}

}  // namespace

QT_REGISTER_STAGE(3, BuildStage3);

}  // namespace stages
