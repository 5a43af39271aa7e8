/*
 * Switches door and dog pictures in answer to taps and decides between a pass and a wrong try.
 * Clicks reach Enter1 and Enter2, both gated by Lock, so once either outcome has started further
 * taps do nothing. The builder puts both pictures of a pair at one spot, and the stage changes
 * only which one is shown.
 */
#include "stages/101-147/stage_142.h"

namespace stages {

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

Stage142::Stage142() {
    // Invoke in Enter1 finds the method by this string, so the two names must stay equal.
    RegisterMethod("Enter", &Stage142::Enter);
}

void Stage142::Start() {
    Lock = true;
}

void Stage142::Enter1() {
    if (!Lock) return;
    SetShown(image1, false);
    SetShown(image2, true);
    // Closed before the delay, so knocks during the half second can't reach a pass while the wrong
    // verdict is pending.
    Lock = false;
    num = 0;
    Invoke("Enter", 0.5f);
}

void Stage142::Enter() {
    WrongVerdict();
}

void Stage142::Enter2() {
    if (!Lock) return;
    // The count rises before the test: taps one to four return with num at 1 to 4, and the fifth
    // makes 5 < 5 false and goes on to the pass.
    if (++num < kTaps) return;
    Lock = false;
    SetShown(b1, false);
    SetShown(b2, true);
    PassVerdict();
}

// The door needs no reset, as its pictures change only on the pass, and Enter1 has already zeroed
// num.
void Stage142::ResetAfterWrong() {
    SetShown(image1, true);
    SetShown(image2, false);
    Lock = true;
}

namespace {

constexpr engine::Vec2 kDoorAt{-150, 60};
constexpr engine::Vec2 kDogAt{190, -190};

void BuildStage142(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage142Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "敲五下门，请小兔开门。", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Clue", "嘘，小狗在门口睡觉。", {0, 360}, kit::kBodySize);

    auto* stage = frame.Add<Stage142>();
    engine::Image* closed = kit::AddImage(ui, "b1", "Stage142/men", kDoorAt);
    closed->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage,
                                                                             &Stage142::Enter2);
    engine::Image* open = kit::AddDecoration(ui, "b2", "Stage142/kaimen", kDoorAt);
    open->gameObject()->SetActive(false);

    engine::Image* asleep = kit::AddImage(ui, "image1", "Stage142/shuijiao", kDogAt);
    asleep->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage,
                                                                             &Stage142::Enter1);
    engine::Image* awake = kit::AddDecoration(ui, "image2", "Stage142/xingle", kDogAt);
    awake->gameObject()->SetActive(false);

    stage->b1 = closed->gameObject();
    stage->b2 = open->gameObject();
    stage->image1 = asleep->gameObject();
    stage->image2 = awake->gameObject();
}

}  // namespace

QT_REGISTER_STAGE(142, BuildStage142);

}  // namespace stages
