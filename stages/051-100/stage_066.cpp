#include "stages/051-100/stage_066.h"

namespace stages {

std::string Stage66::Owned(int count) {
    return "已拥有" + std::to_string(count) + "/ 30";
}

void Stage66::ShowCount() {
    if (text) text->text = Owned(num);
}

void Stage66::Enterr2(engine::Button* button) {
    if (!button) {
        engine::log::Warn("Stage66: a collect button that is gone was pressed; ignored");
        return;
    }
    ++num;
    button->gameObject()->SetActive(false);
    ShowCount();
}

// No latch: a press during the pass delay pops the tick again and passes a second time.
void Stage66::Enterr1() {
    if (num >= kSpecialFrom && num < kWanted) {
        ++num;
        ShowCount();
    }
    if (num >= kWanted) PassVerdict();
}

namespace {

// Canvas pixels: the apples hang in the tree's crown, three rows of four. Picking all of them
// is what makes the tree give more.
constexpr engine::Vec2 kCrownAt{0, 40};
constexpr int kApples = Stage66::kSpecialFrom;
constexpr int kApplesPerRow = 4;
constexpr engine::Vec2 kAppleStep{120, 115};

void BuildStage66(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage66Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "集齐30个苹果！", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage66>();
    stage->text = kit::AddText(ui, "text", Stage66::Owned(0), {0, 350}, kit::kBodySize);

    // The trunk is part of the tree: a tap on it goes to the tree's button.
    engine::Object* tree = kit::AddImage(ui, "tree", "Stage66/tree", kCrownAt)->gameObject();
    kit::AddImage(tree, "trunk", "Stage66/trunk", {0, -340});
    tree->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage66::Enterr1);
    for (int i = 0; i < kApples; ++i) {
        const int row = i / kApplesPerRow;
        const int column = i % kApplesPerRow;
        const engine::Vec2 at{(static_cast<float>(column) - 1.5f) * kAppleStep.x,
                              (1 - static_cast<float>(row)) * kAppleStep.y};
        engine::Object* apple = kit::AddImage(tree, "apple" + std::to_string(i + 1),
                                              "Stage66/apple", at)->gameObject();
        auto* pick = apple->AddComponent<engine::Button>();
        pick->onClick.AddListener(stage, &Stage66::Enterr2, pick);
    }
}

}  // namespace

QT_REGISTER_STAGE(66, BuildStage66);

}  // namespace stages
