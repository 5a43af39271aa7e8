/*
 * Builds the entry screens of the challenge and the two word modes; the challenge one is laid out
 * here, the others by functions of their own. BuildChallengeScreen adds the ChallengeLevelPanel
 * component first, then binds each button to one of its methods and stores the pop-ups and the
 * record texts in its fields. The component shows, hides and fills these parts through those
 * fields, so they must be set here.
 */
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/menu/challenge_level_panel.h"
#include "shell/menu/menu_layout.h"
#include "shell/menu/word_entry_layout.h"

namespace shell::menu_layout {

namespace {

void BuildChallengeScreen(engine::Object* canvas) {
    engine::Object* screen = AddScreen(canvas, "ChallengeLevelPanel", true);
    auto* entry = screen->AddComponent<ChallengeLevelPanel>();
    AddMenuButton(screen, "BackButton", "返回", {-250, 565}, kBackButton)
        ->onClick.AddListener(entry, &ChallengeLevelPanel::BackToHomeClick);
    AddMenuButton(screen, "ExplanationButton", "说明", {250, 565}, kBackButton)
        ->onClick.AddListener(entry, &ChallengeLevelPanel::ExplanationOpen);
    kit::AddText(screen, "Title", "全民大挑战", {0, 330}, 72, kit::color::kInk, {600, 110});
    kit::AddText(screen, "Note", "30道随机关卡，看谁最快通关！", {0, 180}, kit::kBodySize,
                 kit::color::kInk, {600, 60});
    AddMenuButton(screen, "ChallengeStart", "开始挑战", {0, -120}, {480, 140})
        ->onClick.AddListener(entry, &ChallengeLevelPanel::GameStartSpeedPuzzles);

    engine::Object* record = AddPopup(screen, "RecordPanel", {560, 560});
    // The field takes the parent, the whole pop-up, because Close deactivates what it points to;
    // deactivating the box alone would leave its parent active.
    entry->suspenPanl = record->parent();
    kit::AddText(record, "Title", "最佳记录", {0, 200}, kit::kHeadingSize, kit::color::kInk,
                 {400, 70});
    // Empty until GameStartSpeedPuzzles writes the best time into it.
    entry->zuijiaTime = kit::AddText(record, "zuijiaTime", "", {0, 80}, kit::kBodySize,
                                     kit::color::kInk, {500, 56});
    entry->rongTime =
        kit::AddText(record, "rongTime", "", {0, 10}, kit::kBodySize, kit::color::kInk, {500, 56});
    // Goes straight to GameStart, unlike the screen's own start button with the same label, which
    // looks for a record first.
    AddMenuButton(record, "RecordStart", "开始挑战", {0, -100}, {320, 110})
        ->onClick.AddListener(entry, &ChallengeLevelPanel::GameStart);
    AddMenuButton(record, "RecordClose", "关闭", {0, -215}, {240, 90})
        ->onClick.AddListener(entry, &ChallengeLevelPanel::Close);

    engine::Object* rules = AddPopup(screen, "Explanation", {580, 600});
    entry->explanation = rules->parent();
    kit::AddText(rules, "Title", "玩法说明", {0, 220}, kit::kHeadingSize, kit::color::kInk,
                 {400, 70});
    // The 30 here and in the note above is plain text, so it has to be changed by hand if the run
    // length changes.
    kit::AddText(rules, "Body",
                 "从关卡中随机抽出30关，\n依次闯关，计时计错。\n暂停和提示时计时停止。\n"
                 "用时最短的一次\n记为最佳记录。",
                 {0, 20}, kit::kBodySize, kit::color::kInk, {520, 280});
    AddMenuButton(rules, "ExplanationClose", "知道了", {0, -210}, {280, 100})
        ->onClick.AddListener(entry, &ChallengeLevelPanel::ExplanationClose);
}

}  // namespace

void BuildEntryScreens(engine::Object* canvas) {
    BuildChallengeScreen(canvas);
    BuildGuessEntryScreen(canvas);
    BuildIdionEntryScreen(canvas);
}

}  // namespace shell::menu_layout
