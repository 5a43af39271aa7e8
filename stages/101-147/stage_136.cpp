/*
 * Offers three foods of which one passes; the other two go through Refuse, which swaps the
 * kitten's picture for one that belongs to the food and gives the wrong verdict. ResetAfterWrong
 * swaps the pictures back and sets Lock, so that a food can be refused again.
 */
#include "stages/101-147/stage_136.h"

namespace stages {

namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void Stage136::Enter() {
    PassVerdict();
}

void Stage136::Enter1() {
    Refuse(image4);
}

void Stage136::Enter2() {
    Refuse(image5);
}

void Stage136::Refuse(const engine::Ref<engine::Image>& refusal) {
    // A second wrong tap before the reset is dropped; otherwise both refusal pictures could show
    // at once and the try would be judged twice.
    if (!Lock) return;
    Lock = false;
    Show(image3, false);
    Show(refusal, true);
    WrongVerdict();
}

void Stage136::ResetAfterWrong() {
    Show(image3, true);
    Show(image4, false);
    Show(image5, false);
    Lock = true;
}

namespace {

constexpr engine::Vec2 kKittenAt{0, 130};

constexpr std::array<Answer, 3> kFoods{{
    {"gutou", "骨头"},
    {"yu", "小鱼"},
    {"qingcai", "青菜"},
}};

void BuildStage136(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.3f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage136Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小猫饿了，喂它吃点什么？", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage136>();
    // All three pictures share one place, so one of them must show at a time; the refusals start
    // hidden.
    stage->image3 = kit::AddDecoration(ui, "xiaomao", "Stage136/xiaomao", kKittenAt);
    stage->image4 = kit::AddDecoration(ui, "bu_gutou", "Stage136/bu_gutou", kKittenAt);
    stage->image5 = kit::AddDecoration(ui, "bu_qingcai", "Stage136/bu_qingcai", kKittenAt);
    stage->image4->gameObject()->SetActive(false);
    stage->image5->gameObject()->SetActive(false);

    const auto buttons = AddAnswers(ui, {.centre = {0, -330}, .columns = 3, .cell = {200, 130},
                                         .gap = {25, 0}},
                                    kFoods);
    // The indices follow the order of kFoods: bone, fish, greens. Reordering that table means
    // rewiring these lines.
    buttons[0]->onClick.AddListener(stage, &Stage136::Enter1);
    buttons[1]->onClick.AddListener(stage, &Stage136::Enter);
    buttons[2]->onClick.AddListener(stage, &Stage136::Enter2);
}

}  // namespace

QT_REGISTER_STAGE(136, BuildStage136);

}  // namespace stages
