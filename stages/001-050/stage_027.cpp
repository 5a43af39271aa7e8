#include "stages/001-050/stage_027.h"

namespace stages {

QT_REGISTER_PROCESS_RESET(&Stage27Moudel::Reset);

// A visit left midway would otherwise expect its next number, so that the right first tap
// on "0" counted as a wrong try.
void Stage27::Start() {
    Stage27Moudel::Reset();
}

void Stage27::Update() {
    if (!game) return;
    if (Stage27Moudel::OnClick >= kUncover && obj2) obj2->SetActive(false);
    if (Stage27Moudel::OnClick != kButtons) return;
    game = false;
    PassVerdict();
    Stage27Moudel::Reset();
}

void Stage27Comment::Start() {
    btn = gameObject()->GetComponent<engine::Button>();
    if (btn) btn->onClick.AddListener(this, &Stage27Comment::BtnOnClick);
}

void Stage27Comment::BtnOnClick() {
    const std::optional<int> n = NameNumber(*gameObject(), "stage 27");
    if (!n) return;
    if (*n == Stage27Moudel::OnClick) {
        Stage27Moudel::OnClick = *n + 1;
        gameObject()->SetActive(false);
        return;
    }
    WrongVerdict();
    Stage27Moudel::Reset();
}

namespace {

struct Place {
    const char* number;
    engine::Vec2 at;
};

// Scattered over the play area; "2" lies under the leaf.
constexpr std::array<Place, Stage27::kButtons> kPlaces{{
    {"5", {-210, 250}},
    {"0", {215, 290}},
    {"3", {10, 110}},
    {"7", {-220, -30}},
    {"1", {225, -10}},
    {"2", {0, -200}},
    {"6", {-215, -390}},
    {"4", {215, -370}},
}};
constexpr engine::Vec2 kButtonSize{150, 150};
constexpr float kLabelSize = 80;

void BuildStage27(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage27Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "按从小到大的顺序点数字", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage27>();

    engine::Object* under = nullptr;
    for (const Place& p : kPlaces) {
        engine::Button* button =
            kit::AddButton(ui, p.number, p.number, p.at, kButtonSize, "Stage27/ball");
        kit::LabelOf(button)->fontSize = kLabelSize;
        frame.Add<Stage27Comment>(button->gameObject());
        if (std::string_view(p.number) == "2") under = button->gameObject();
    }
    // The leaf lies over "2" and takes its taps until it falls.
    const engine::Vec2 leafAt = under ? under->transform().anchoredPosition() : engine::Vec2{};
    stage->obj2 = kit::AddImage(ui, "cover", "Stage27/leaf", leafAt)->gameObject();
}

}  // namespace

QT_REGISTER_STAGE(27, BuildStage27);

}  // namespace stages
