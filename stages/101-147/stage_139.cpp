/*
 * Offers four pictures that reveal a second picture when pressed, each with its own button for
 * choosing it. The index bound to each handler selects the entry in both picture arrays and is
 * compared with kRight on a choice. Lock closes before a verdict, so further input is ignored
 * until ResetAfterWrong reopens it.
 */
#include "stages/101-147/stage_139.h"

#include <string>

namespace stages {

// Gives null for an index outside the array, after a warning, so callers test the result before
// using it.
engine::Object* Stage139::Second(int num) const {
    if (num < 0 || num >= static_cast<int>(konglongs2.size())) {
        engine::log::Warn("Stage139: no dinosaur {}", num);
        return nullptr;
    }
    return konglongs2[num].get();
}

void Stage139::OnPress(int num) {
    if (!Lock) return;
    if (engine::Object* second = Second(num)) second->SetActive(true);
}

// A release whose press did not show the second picture is a wrong try.
void Stage139::PrinEnd(int num) {
    if (!Lock) return;
    engine::Object* second = Second(num);
    // The release leaves the second picture visible, so pictures already looked at stay uncovered
    // until the reset.
    if (second && second->activeSelf()) return;
    Lock = false;
    WrongVerdict();
}

void Stage139::OnEnter(int num) {
    if (!Lock) return;
    // Closing input before the verdict keeps a second choice from being judged on top of the
    // first.
    Lock = false;
    if (num == kRight) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage139::ResetAfterWrong() {
    // Both arrays hold four entries, so one index can walk them together.
    for (size_t i = 0; i < konglongs1.size(); ++i) {
        if (konglongs1[i]) konglongs1[i]->SetActive(true);
        if (konglongs2[i]) konglongs2[i]->SetActive(false);
    }
    Lock = true;
}

namespace {

// The position in this table is also the dinosaur's index, so reordering it moves the right answer
// on screen.
constexpr engine::Vec2 kAt[4] = {{-170, 230}, {170, 230}, {-170, -160}, {170, -160}};
constexpr float kChooseBelow = 170;

void BuildStage139(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage139Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "哪只是恐龙妈妈？按住恐龙看看", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage139>();

    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        engine::Object* first =
            kit::AddImage(ui, "konglongs1_" + n, "Stage139/konglong" + n, kAt[i])->gameObject();
        // The second picture lies over the first and lets presses through to it.
        engine::Object* second =
            kit::AddDecoration(ui, "konglongs2_" + n, "Stage139/dixia" + n, kAt[i])->gameObject();
        second->SetActive(false);
        stage->konglongs1[i] = first;
        stage->konglongs2[i] = second;
        auto* trigger = first->AddComponent<engine::EventTrigger>();
        trigger->On(engine::PointerEventKind::PointerDown).AddListener(stage, &Stage139::OnPress, i);
        trigger->On(engine::PointerEventKind::PointerUp).AddListener(stage, &Stage139::PrinEnd, i);
        // The choose button hangs 170 below its picture, at y 60 for the upper row and -330 for
        // the lower.
        kit::AddButton(ui, "xuan" + n, "选它", {kAt[i].x, kAt[i].y - kChooseBelow}, {200, 90})
            ->onClick.AddListener(stage, &Stage139::OnEnter, i);
    }
}

}  // namespace

QT_REGISTER_STAGE(139, BuildStage139);

}  // namespace stages
