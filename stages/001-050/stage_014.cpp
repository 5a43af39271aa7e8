#include "stages/001-050/stage_014.h"

namespace stages {

void Stage14::Right() {
    ++num;
    engine::Object* copy = nullptr;
    if (wen) {
        copy = engine::Instantiate(wen.get(), wen->parent());
        copy->SetActive(true);
        if (text) engine::tween::Move(copy, text->transform().position(), kFlightSeconds);
        StartCoroutine(RemoveCopy(copy));
    }
    if (num < kTaps) return;
    if (copy) engine::Destroy(copy);
    if (wang) wang->SetActive(true);
    PassVerdict();
    if (text) text->SetActive(false);
}

engine::Routine Stage14::RemoveCopy(engine::Ref<engine::Object> copy) {
    co_await engine::WaitForSeconds(kFlightSeconds);
    if (copy) engine::Destroy(copy.get());
}

void Stage14::Rong() {
    num = 0;
    WrongVerdict();
}

namespace {

// The foods are their pictures: the buttons' own labels stay empty.
constexpr std::array<Answer, 4> kFoods{
    {{"bone", ""}, {"fish", ""}, {"carrot", ""}, {"bamboo", ""}}};
constexpr size_t kFish = 1;

void BuildStage14(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage14Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "喂饱小猫", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "cat", "Stage14/cat", {0, 130});
    engine::Object* full =
        kit::AddDecoration(ui, "wang", "Stage14/fullcat", {0, 130})->gameObject();
    full->SetActive(false);
    engine::Object* bubble =
        kit::AddDecoration(ui, "text", "Stage14/bubble", {150, 320})->gameObject();
    kit::AddText(bubble, "words", "喵～好饿", {0, 0}, kit::kBodySize, kit::color::kInk, {210, 80});

    auto* stage = frame.Add<Stage14>();
    stage->wang = full;
    stage->text = bubble;

    const auto foods = AddAnswers(
        ui, {.centre = {0, -300}, .columns = 4, .cell = {150, 150}, .gap = {20, 0}}, kFoods);
    for (engine::Button* food : foods)
        food->gameObject()->GetComponent<engine::Image>()->SetSprite(
            kit::LoadSprite("Stage14/" + food->name()));
    BindAnswers<Stage14>(foods, kFish, stage, &Stage14::Right, &Stage14::Rong);

    // The copy that flies to the cat: a hidden twin over the fish.
    const engine::Vec3 fishAt = foods[kFish]->transform().localPosition();
    engine::Object* twin =
        kit::AddDecoration(ui, "wen", "Stage14/fish", {fishAt.x, fishAt.y})->gameObject();
    twin->SetActive(false);
    stage->wen = twin;
}

}  // namespace

QT_REGISTER_STAGE(14, BuildStage14);

}  // namespace stages
