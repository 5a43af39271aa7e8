/*
 * Counts hard shakes and reveals a set of buttons on the second one; tapping one of those passes,
 * while another button, there from the start, gives the wrong verdict. Update disarms the check
 * through isfly at a counted shake and has OnChanged arm it again by a timed call. ResetAfterWrong
 * hides the buttons and returns to zero shakes with the check armed.
 */
#include "stages/101-147/stage_133.h"

namespace stages {

namespace {

constexpr float kRearmDelay = 2.0f;

}  // namespace

Stage133::Stage133() {
    RegisterMethod("OnChanged", &Stage133::OnChanged);
}

void Stage133::Update() {
    // The rise is taken every frame, also while the check is disarmed.
    if (!shake.Update() || !isfly) return;
    // One long shaking motion must not count twice: after a shake at 0 s, one at 1.5 s is ignored
    // and one at 2.1 s counts.
    isfly = false;
    if (num == 1) {
        num = 2;
        ShowGames(true);
    } else {
        // Reached from 0 and also from 2: a third shake sets 1 again, while the apples stay shown.
        num = 1;
    }
    Invoke("OnChanged", kRearmDelay);
}

void Stage133::OnChanged() {
    isfly = true;
}

void Stage133::Enter1() {
    isfly = false;
    PassVerdict();
}

void Stage133::Enter2() {
    isfly = false;
    WrongVerdict();
}

void Stage133::ResetAfterWrong() {
    ShowGames(false);
    num = 0;
    isfly = true;
}

void Stage133::ShowGames(bool shown) {
    for (const auto& game : games)
        if (game) game->SetActive(shown);
}

namespace {

// Canvas pixels: the tree in the middle, the bear at its foot, the fallen apples on the grass.
constexpr engine::Vec2 kTreeAt{0, 130};
constexpr engine::Vec2 kBearAt{-220, -250};
constexpr std::array<engine::Vec2, 2> kFallenAt{{{60, -290}, {230, -250}}};
constexpr engine::Vec2 kClimbAt{0, -470};

void BuildStage133(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage133Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小熊摘一个苹果", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "caodi", "Stage133/caodi", {0, -290});
    kit::AddDecoration(ui, "shu", "Stage133/shu", kTreeAt);
    kit::AddDecoration(ui, "xiaoxiong", "Stage133/xiaoxiong", kBearAt);

    auto* stage = frame.Add<Stage133>();
    for (size_t i = 0; i < kFallenAt.size(); ++i) {
        engine::Button* apple = kit::AddButton(ui, "pingguo" + std::to_string(i + 1), "",
                                               kFallenAt[i], kit::SpriteSize("Stage133/pingguo"),
                                               "Stage133/pingguo");
        apple->onClick.AddListener(stage, &Stage133::Enter1);
        // Hidden but already wired up, so ShowGames(true) is enough to make the apples tappable.
        apple->gameObject()->SetActive(false);
        stage->games.emplace_back(apple->gameObject());
    }
    kit::AddButton(ui, "pashu", "爬树去摘", kClimbAt, {300, 110})
        ->onClick.AddListener(stage, &Stage133::Enter2);
}

}  // namespace

QT_REGISTER_STAGE(133, BuildStage133);

}  // namespace stages
