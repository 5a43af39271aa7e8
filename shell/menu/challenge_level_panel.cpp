/*
 * Runs the challenge mode's entry screen, from the start button to the loading of the play scene.
 * GameStartSpeedPuzzles either calls GameStart at once or opens the record dialog, which has a
 * start button of its own. GameStart draws the stages before it asks for the play scene, so the
 * run is already set when that scene loads.
 */
#include "shell/menu/challenge_level_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/scene_names.h"
#include "shell/base/screen_fields.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_nav.h"

namespace shell {

using core::AudioManager;

void ChallengeLevelPanel::Awake() {
    StartCoroutine(core::TableManager::Instance().LoadDataAsync(this));
}

void ChallengeLevelPanel::Update() {
    if (engine::Engine::Get().input().TakeKeyDown(engine::Key::Back)) BackToHomeClick();
}

void ChallengeLevelPanel::GameStartSpeedPuzzles() {
    std::optional<ChallengeMain::Record> best = ChallengeMain::BestRecord();
    if (!best) {
        GameStart();
        return;
    }
    // Both lines are written before the dialog is shown, and again at each opening, so they match
    // the stored record.
    SetText(zuijiaTime, BestTimeLine(best->seconds));
    SetText(rongTime, WrongTriesLine(best->wrongTries));
    if (engine::Object* dialog = suspenPanl.get()) dialog->SetActive(true);
}

void ChallengeLevelPanel::GameStart() {
    ChallengeMain::DrawAndStartRun(ChallengeMain::kEntryPoolTop, numbers, nums);
    AudioManager::PlaySound("click");
    CanvasUI::HideAllPanel();
    engine::Engine::Get().scenes().LoadScene(kPlayScene);
    core::SDK::ShowBannerAD("BOTTOM");
}

void ChallengeLevelPanel::Close() {
    if (engine::Object* dialog = suspenPanl.get()) dialog->SetActive(false);
}

void ChallengeLevelPanel::ExplanationOpen() {
    AudioManager::PlaySound("click");
    // Unscaled time lets the pop-up open even while the time scale is 0.
    PopIn(explanation.get(), /*unscaledTime=*/true);
}

void ChallengeLevelPanel::ExplanationClose() {
    if (engine::Object* popup = explanation.get()) popup->SetActive(false);
}

void ChallengeLevelPanel::BackToHomeClick() {
    BackToChooserOrHome();
}

}  // namespace shell
