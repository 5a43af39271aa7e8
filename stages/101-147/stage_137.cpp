/*
 * Runs a four-digit lock whose keys feed Enter, which fills the first empty slot and judges the
 * joined digits once the last slot is full. The slot texts are the only record of what was typed,
 * so typing, erasing and judging all work on them directly. Two picture buttons reveal clues,
 * which stay visible until ResetAfterWrong hides them. BuildStage137 creates the widgets, hands
 * them to the component and binds the buttons.
 */
#include "stages/101-147/stage_137.h"

#include <string>

namespace stages {

namespace {

void ShowIfHidden(engine::Object* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

}  // namespace

// With every slot filled nothing is written, but the code is judged again.
void Stage137::Enter(int num) {
    // An empty text marks a free slot: after "5" and "0" the next digit goes to texts[2].
    for (auto& slot : texts) {
        if (slot && slot->text.empty()) {
            slot->text = std::to_string(num);
            break;
        }
    }
    // Typing fills from the front and ClearNum erases from the back, so a filled last slot means
    // the others are filled too.
    if (!texts[3] || texts[3]->text.empty()) return;
    std::string code;
    // Joining text keeps zeros in their positions; a missing slot adds nothing, which leaves the
    // code too short to match.
    for (const auto& slot : texts)
        if (slot) code += slot->text;
    if (code == kCode) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage137::ClearNum() {
    // Searching from the back turns "505" into "50"; with all slots empty nothing changes.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (*it && !(*it)->text.empty()) {
            (*it)->text.clear();
            return;
        }
    }
}

void Stage137::Clear() {
    for (auto& slot : texts)
        if (slot) slot->text.clear();
}

void Stage137::guizi() {
    ShowIfHidden(game2.get());
}

void Stage137::ChuangKu() {
    ShowIfHidden(game1.get());
}

void Stage137::ResetAfterWrong() {
    if (game1) game1->SetActive(false);
    if (game2) game2->SetActive(false);
    // Without this the last slot would stay full, and the next digit would judge the same code
    // again.
    Clear();
}

namespace {

constexpr engine::Vec2 kKeySize{150, 110};

void BuildStage137(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage137Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "找出线索，打开密码锁", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage137>();

    kit::AddButton(ui, "chuanghu", "", {-190, 250}, kit::SpriteSize("Stage137/chuanghu"),
                   "Stage137/chuanghu")
        ->onClick.AddListener(stage, &Stage137::ChuangKu);
    kit::AddButton(ui, "guizi", "", {190, 250}, kit::SpriteSize("Stage137/guizi"),
                   "Stage137/guizi")
        ->onClick.AddListener(stage, &Stage137::guizi);
    stage->game1 = kit::AddImage(ui, "game1", "Stage137/game1", {-190, 80})->gameObject();
    stage->game2 = kit::AddImage(ui, "game2", "Stage137/game2", {190, 80})->gameObject();
    stage->game1->SetActive(false);
    stage->game2->SetActive(false);

    for (int i = 0; i < 4; ++i) {
        const float x = -225.0f + 150.0f * i;
        kit::AddImage(ui, "slot" + std::to_string(i), "Stage137/slot", {x, -60});
        stage->texts[i] = kit::AddText(ui, "Text" + std::to_string(i), "", {x, -60},
                                       kit::kHeadingSize, kit::color::kInk, {120, 110});
    }

    // Digits 1-9 in three rows, then clear-all, 0, clear-last.
    for (int digit = 1; digit <= 9; ++digit) {
        // Digit 6 gives row 1 and column 2, so its key sits at x 170, y -325.
        const int row = (digit - 1) / 3, col = (digit - 1) % 3;
        kit::AddButton(ui, std::to_string(digit), std::to_string(digit),
                       {-170.0f + 170.0f * col, -200.0f - 125.0f * row}, kKeySize)
            ->onClick.AddListener(stage, &Stage137::Enter, digit);
    }
    kit::AddButton(ui, "Clear", "清空", {-170, -575}, kKeySize)
        ->onClick.AddListener(stage, &Stage137::Clear);
    kit::AddButton(ui, "0", "0", {0, -575}, kKeySize)->onClick.AddListener(stage, &Stage137::Enter, 0);
    kit::AddButton(ui, "ClearNum", "退格", {170, -575}, kKeySize)
        ->onClick.AddListener(stage, &Stage137::ClearNum);
}

}  // namespace

QT_REGISTER_STAGE(137, BuildStage137);

}  // namespace stages
