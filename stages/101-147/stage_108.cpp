/*
 * Steps through six pictures stacked in one place, moved on by taps. The pictures that wait for a
 * tap are buttons, the others plain decorations, and since a hidden button takes no tap, the
 * picture on show decides which handler can run. Swap makes each change of picture; IPlay chains
 * three of them with waits between, and OnClick2 ends with the pass.
 */
#include "stages/101-147/stage_108.h"

#include <algorithm>

namespace stages {

void Stage108::Swap(int from, int to) {
    if (pictures[from]) pictures[from]->SetActive(false);
    if (pictures[to]) pictures[to]->SetActive(true);
}

void Stage108::OnClick() {
    Swap(0, 1);
}

void Stage108::OnClick1() {
    StartCoroutine(IPlay());
}

engine::Routine Stage108::IPlay() {
    // Pictures 2 and 3 each stay for kStepSeconds, so the stuck chick, the next tap target,
    // appears about 0.6 s after this swap.
    Swap(1, 2);
    co_await engine::WaitForSeconds(kStepSeconds);
    Swap(2, 3);
    co_await engine::WaitForSeconds(kStepSeconds);
    Swap(3, 4);
}

void Stage108::OnClick2() {
    Swap(4, 5);
    PassVerdict();
}

namespace {

constexpr std::array<const char*, Stage108::kPictures> kPictureSprites{
    "Stage108/egg", "Stage108/cracked", "Stage108/split", "Stage108/peek", "Stage108/stuck",
    "Stage108/chick"};
constexpr engine::Vec2 kPictureAt{0, 80};

void BuildStage108(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage108Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小鸡想出来，帮帮它！", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage108>();

    // The tap targets are the pictures that show when each tap is due: the egg, the cracked
    // egg and the stuck chick.
    const std::array<std::pair<int, void (Stage108::*)()>, 3> taps{
        {{0, &Stage108::OnClick}, {1, &Stage108::OnClick1}, {4, &Stage108::OnClick2}}};
    for (int i = 0; i < Stage108::kPictures; ++i) {
        const std::string name = "tupian" + std::to_string(i);
        const std::string sprite = kPictureSprites[i];
        engine::Object* picture = nullptr;
        // Picture 4 finds the third entry and becomes a button for OnClick2; picture 2 finds none
        // and becomes a decoration.
        const auto tap = std::find_if(taps.begin(), taps.end(),
                                      [i](const auto& t) { return t.first == i; });
        if (tap != taps.end()) {
            engine::Button* button =
                kit::AddButton(ui, name, "", kPictureAt, kit::SpriteSize(sprite), sprite);
            button->onClick.AddListener(stage, tap->second);
            picture = button->gameObject();
        } else {
            picture = kit::AddDecoration(ui, name, sprite, kPictureAt)->gameObject();
        }
        picture->SetActive(i == 0);
        stage->pictures[i] = picture;
    }
}

}  // namespace

QT_REGISTER_STAGE(108, BuildStage108);

}  // namespace stages
