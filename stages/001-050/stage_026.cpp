#include "stages/001-050/stage_026.h"

namespace stages {

void Stage26Moudel::Reset() {
    pos.fill(true);
    num = 0;
}

QT_REGISTER_PROCESS_RESET(&Stage26Moudel::Reset);

// A visit left midway would otherwise leave its counted buttons unable to count again while
// their pictures show hidden.
void Stage26::Start() {
    Stage26Moudel::Reset();
}

void Stage26::Update() {
    if (!game || Stage26Moudel::num != Stage26Moudel::kButtons) return;
    game = false;
    Stage26Moudel::pos.fill(true);
    PassVerdict();
    Stage26Moudel::num = 0;
}

void Stage26comment::Start() {
    btn = gameObject()->GetComponent<engine::Button>();
    if (btn) btn->onClick.AddListener(this, &Stage26comment::BtnOnClick);
}

void Stage26comment::BtnOnClick() {
    const std::optional<int> i = NameNumber(*gameObject(), "stage 26");
    if (!i || *i < 0 || *i >= Stage26Moudel::kButtons || !Stage26Moudel::pos[*i]) return;
    Stage26Moudel::num += 1;
    Stage26Moudel::pos[*i] = false;
    if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->SetActive(true);
}

namespace {

// The kitten behind the grid, piece by piece, row by row from the top left.
constexpr std::array<const char*, Stage26Moudel::kButtons> kPieces{
    "Stage26/earLeft", "Stage26/head",   "Stage26/earRight",
    "Stage26/eyeLeft", "Stage26/nose",   "Stage26/eyeRight",
    "Stage26/paw",     "Stage26/mouth",  "Stage26/tail"};
constexpr engine::Vec2 kCell{190, 190};
constexpr float kStep = 200;

void BuildStage26(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage26Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "格子后面藏着谁？", {0, 430}, kit::kHeadingSize);
    frame.Add<Stage26>();

    for (int i = 0; i < Stage26Moudel::kButtons; ++i) {
        const engine::Vec2 at{kStep * static_cast<float>(i % 3 - 1),
                              20 - kStep * static_cast<float>(i / 3 - 1)};
        // The cell's own picture carries the question mark; the button's label stays empty.
        engine::Button* button = kit::AddButton(ui, std::to_string(i), "", at, kCell,
                                                "Stage26/cell");
        // The piece of the kitten goes before the label so that it is the button's first
        // child; it is drawn over the button's face.
        engine::Object* picture = kit::AddDecoration(button->gameObject(), "picture", kPieces[i])
                                      ->gameObject();
        picture->transform().SetSiblingIndex(0);
        picture->SetActive(false);
        button->gameObject()->AddComponent<Stage26comment>();
    }
}

}  // namespace

QT_REGISTER_STAGE(26, BuildStage26);

}  // namespace stages
