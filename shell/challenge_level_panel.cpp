/*
 * Drives the challenge's entry screen in the menu. GameStartSpeedPuzzles starts a run at once or,
 * when a best time is stored, shows that record in a dialog first. GameStart draws the stages,
 * hands them to ChallengeMain and loads the play scene. Awake starts loading the tables as a
 * coroutine, so the load is spread over frames.
 */
#include "shell/challenge_level_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/text.h"
#include "shell/canvas_ui.h"
#include "shell/menu_nav.h"
#include "shell/result_panel.h"
#include "shell/scene_names.h"
#include "shell/time_text.h"

namespace shell {

using core::AudioManager;

void ChallengeLevelPanel::Awake() {
    StartCoroutine(core::TableManager::Instance().LoadDataAsync(this));
}

void ChallengeLevelPanel::Update() {
    if (engine::Engine::Get().input().backPressed()) BackToHomeClick();
}

void ChallengeLevelPanel::GameStartSpeedPuzzles() {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    // HasKey tells a missing record from a stored 0; without a record there is nothing to show, so
    // the run starts directly.
    if (!prefs.HasKey(ResultPanel::kBestTimeKey)) {
        GameStart();
        return;
    }
    if (zuijiaTime)
        zuijiaTime->text = "最佳时间：" + TimeText(prefs.GetInt(ResultPanel::kBestTimeKey));
    if (rongTime)
        rongTime->text = "错误次数：" + std::to_string(prefs.GetInt(ResultPanel::kBestWrongKey));
    // Opening the dialog starts nothing: a separate call of GameStart begins the run, and Close
    // puts the dialog away.
    if (engine::Object* dialog = suspenPanl.get()) dialog->SetActive(true);
}

void ChallengeLevelPanel::GameStart() {
    numbers = ChallengeMain::Pool(ChallengeMain::kEntryPoolTop);
    ChallengeMain::DrawFrom(numbers, nums);
    // The run is set up before the play scene is requested, so that scene finds its stages in
    // ChallengeMain.
    ChallengeMain::StartRun(nums);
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
    PopIn(explanation.get(), /*unscaledTime=*/true);
}

void ChallengeLevelPanel::ExplanationClose() {
    if (engine::Object* popup = explanation.get()) popup->SetActive(false);
}

void ChallengeLevelPanel::BackToHomeClick() {
    AudioManager::PlaySound("click");
    AudioManager::PlayMusic("bgm", true);
    ShowChooserOrHome();
}

}  // namespace shell
