/*
 * Checks that three buttons are pressed in a fixed order. Each button calls OnEnter with its
 * step's place, PressFace swaps its picture, and the place is compared with `num1`, which advances
 * on a match. Lock closes for either verdict, and only ResetAfterWrong opens it again.
 */
#include "stages/051-100/stage_093.h"

namespace stages {

namespace {

// Skips an index past the end and an empty reference, so ResetAfterWrong can walk both lists even
// if `pressed` is the shorter.
void SetActive(const std::vector<engine::Ref<engine::Object>>& faces, size_t i, bool active) {
    if (i < faces.size() && faces[i]) faces[i]->SetActive(active);
}

}  // namespace

void Stage93::OnEnter(int i) {
    if (!Lock) return;
    // The face goes down before the judgement, so a wrong button shows as pressed too until the
    // reset.
    PressFace(i);
    // Pressing 0, 1, 2 moves `num1` from 0 to 3 and passes at kLastStep. Pressing 0 twice fails,
    // since 1 is expected by then.
    if (i == num1) {
        num1 = i + 1;
        if (i != kLastStep) return;
        Lock = false;
        PassVerdict();
        return;
    }
    // Closed before the verdict, so that the reset has the last word and can reopen it.
    Lock = false;
    WrongVerdict();
}

// The verdict does not depend on the faces: a button without a pair of faces is judged all
// the same.
void Stage93::PressFace(int i) {
    // The sign is tested before the cast, which would turn a negative index into a huge size_t.
    // The shorter list sets the limit, as both faces are needed.
    const bool held = i >= 0 && static_cast<size_t>(i) < std::min(unpressed.size(), pressed.size());
    if (!held) {
        engine::log::Warn("Stage93: no faces for button {} ({} and {} held)", i, unpressed.size(),
                          pressed.size());
        return;
    }
    SetActive(unpressed, i, false);
    SetActive(pressed, i, true);
}

void Stage93::ResetAfterWrong() {
    for (size_t i = 0; i < unpressed.size(); ++i) {
        SetActive(unpressed, i, true);
        SetActive(pressed, i, false);
    }
    num1 = 0;
    Lock = true;
}

namespace {

struct Step {
    const char* name;
    const char* label;
    int index;
};
// Top to bottom as shown; the index is the step's place in the order.
constexpr Step kSteps[] = {
    {"fangjinqu", "把大象放进去", 1},
    {"guanmen", "关上冰箱门", 2},
    {"kaimen", "打开冰箱门", 0},
};
constexpr float kTopButtonY = 20;
// Row centres fall at 20, -145 and -310, leaving 35 pixels between buttons 130 high.
constexpr float kButtonStep = 165;
constexpr engine::Vec2 kButtonSize{500, 130};

void BuildStage93(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage93Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "按顺序把大象装进冰箱！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "daxiang", "Stage93/daxiang", {-150, 240});
    kit::AddDecoration(ui, "bingxiang", "Stage93/bingxiang", {160, 240});

    auto* stage = frame.Add<Stage93>();
    const size_t count = std::size(kSteps);
    // Sized up front because slots are filled by step index, not in display order: the top row
    // writes slot 1 first.
    stage->unpressed.resize(count);
    stage->pressed.resize(count);
    float y = kTopButtonY;
    for (const Step& step : kSteps) {
        // Fully transparent: the block takes the taps, while its child faces are what the player
        // sees.
        engine::Object* button = kit::AddBlock(ui, step.name, {1, 1, 1, 0}, {0, y}, kButtonSize)
                                     ->gameObject();
        button->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage93::OnEnter,
                                                                   step.index);
        stage->unpressed[step.index] =
            kit::AddDecoration(button, "face", "Stage93/face", {}, kButtonSize)->gameObject();
        engine::Object* down =
            kit::AddDecoration(button, "pressed", "Stage93/pressed", {}, kButtonSize)->gameObject();
        down->SetActive(false);
        stage->pressed[step.index] = down;
        kit::AddText(button, "label", step.label, {}, kit::kButtonTextSize, kit::color::kInk,
                     kButtonSize)
            ->raycastTarget = false;
        y -= kButtonStep;
    }
}

}  // namespace

QT_REGISTER_STAGE(93, BuildStage93);

}  // namespace stages
