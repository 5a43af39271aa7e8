/*
 * Runs the idiom board's entry screen, whose progress is worked out afresh from the stored board
 * number whenever the screen is enabled.
 */
#include "shell/menu/game_idion_level_panel.h"

#include "core/audio_manager.h"
#include "core/pattern_number.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/scene_names.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_nav.h"
#include "shell/modes/guess_main.h"

namespace shell {

void GameIdionLevelPanel::Awake() {
    // The loader may be unset, in which case nothing is loaded here.
    if (GuessMain::loadRiddleTable) StartCoroutine(GuessMain::loadRiddleTable());
}

void GameIdionLevelPanel::OnEnable() {
    const int board = core::UserData::Instance().idionLevel;
    // The stored number is one more than the boards passed: 1 shows Onepanel, while 5 shows
    // Twopanel with a count of 4.
    const bool passedOne = board >= 2;
    if (Onepanel) Onepanel->SetActive(!passedOne);
    if (Twopanel) Twopanel->SetActive(passedOne);
    if (!passedOne) return;
    if (guanqia) guanqia->text = "通关数：" + std::to_string(board - 1);
    if (chaoyue) chaoyue->text = "继续加油哦！";
}

void GameIdionLevelPanel::Update() {
    if (engine::Engine::Get().input().TakeKeyDown(engine::Key::Back)) BackToHomeClick();
}

void GameIdionLevelPanel::GameStart() {
    StartWordMode(core::PatternNumber::Idiom);
}

void GameIdionLevelPanel::BackToHomeClick() {
    BackToChooserOrHome();
}

}  // namespace shell
