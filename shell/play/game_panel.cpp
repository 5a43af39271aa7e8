/*
 * Lays out and runs the display over the running game. Build creates the objects, Awake adds the
 * current mode's scene to the play scene, and Show writes the texts from the live progress, so a
 * new stage or step appears once they are written again. What differs between modes is read from
 * the mode's PlayMode row. The pause and hint buttons stop the engine's time and hand over to
 * dialogs reached through UIPlay, which have to start it again.
 */
#include "shell/play/game_panel.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_loads.h"
#include "shell/base/screen_fields.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/play_modes.h"
#include "shell/play/time_da.h"
#include "shell/play/ui_play.h"

namespace shell {

std::string KeyCountText() {
    return "×" + std::to_string(core::UserData::Instance().keyNumber);
}

GamePanel* GamePanel::Build(engine::Object* parent) {
    // The display itself takes no taps: only its bar does, so a stage below stays playable.
    engine::Object* root = kit::AddGroup(parent, "GamePanel");
    auto* panel = root->AddComponent<GamePanel>();

    // The bar holds everything the display shows, so nothing of it lies over a stage: the
    // title (with the clock beside it in the timed modes) above, the progress line and the keys
    // below, between the pause and hint buttons.
    constexpr float kBarHeight = 150;
    // Awake moves the title aside for the clock and repeats the top row's 28 as a plain number, so
    // the two have to change together.
    constexpr float kTopRow = 28, kBottomRow = -38;
    // Heights count from the middle of the screen, so the bar's centre lies half its height, 75,
    // below the top edge and the bar ends flush with it.
    const float barY = kit::kScreenHeight / 2 - kBarHeight / 2;
    engine::Object* bar =
        kit::AddBlock(root, "TopBar", kit::color::kBar, {0, barY}, {kit::kScreenWidth, kBarHeight})
            ->gameObject();
    panel->PauseMenuButton =
        kit::AddButton(bar, "PauseMenuButton", "暂停", {-275, 0}, kit::kSmallButtonSize);
    panel->levelNumberTextTop = kit::AddText(bar, "LevelNumberTextTop", "", {0, kTopRow},
                                             kit::kHeadingSize, kit::color::kLight, {260, 60});
    panel->levelNumberTextBottom = kit::AddText(bar, "LevelNumberTextBottom", "", {-70, kBottomRow},
                                                kit::kSmallSize, kit::color::kLight, {200, 44});
    kit::AddDecoration(bar, "KeyIcon", "Shell/key", {66, kBottomRow}, {40, 40});
    panel->keyNumberText = kit::AddText(bar, "KeyNumberText", "", {124, kBottomRow},
                                        kit::kSmallSize, kit::color::kLight, {72, 44});
    panel->PauseHintButton =
        kit::AddButton(bar, "PauseHintButton", "提示", {275, 0}, kit::kSmallButtonSize);

    // The clock is built for all modes, since the layout does not depend on the mode; Awake
    // decides whether it shows.
    TimeDa* clock = TimeDa::Build(bar, {130, kTopRow});
    panel->timeDa = clock->gameObject();
    return panel;
}

void GamePanel::Awake() {
    if (PauseMenuButton) PauseMenuButton->onClick.AddListener(this, &GamePanel::onClickPauseGame);
    if (PauseHintButton) PauseHintButton->onClick.AddListener(this, &GamePanel::onClickHint);
    if (timeDa) timeDa->SetActive(false);
    // The challenge's time starts from zero whenever the display wakes, whatever the mode.
    ChallengeMain::Timedata = 0;

    const PlayMode& mode = CurrentMode();
    // The menu and the line-drawing mode have neither stage nor scene, so for them no scene is
    // added and no banner is requested.
    if (!mode.playsInPlayScene()) return;
    if (mode.stage) engine::log::Info("GamePlay: stage {}", mode.stage());
    AddScene(ModeScene(mode, path));
    // This asks whether the mode has a clock at all, not whether it is running: the riddle mode's
    // callback can return null while its time stands, and its clock is shown all the same.
    if (mode.clock && timeDa) {
        timeDa->SetActive(true);
        // The title makes room for the clock beside it.
        if (levelNumberTextTop)
            levelNumberTextTop->gameObject()->transform().SetAnchoredPosition({-70, 28});
    }
    core::SDK::ShowBannerAD("BOTTOM");
}

void GamePanel::Show() {
    Panel::Show();
    const PlayMode& mode = CurrentMode();
    if (mode.stage) {
        // Looked up anew at each Show, as the stage may have changed or the table may have
        // finished loading since the last one.
        LevelLookup lookup = LookUpLevel(core::UserData::Instance().levelIndex);
        levelCount = lookup.levelCount;
        levelRow = lookup.levelRow;
    }
    // Must come before the texts: modes played elsewhere leave step and progressLine null, and
    // neither could be used below.
    if (!mode.playsInPlayScene()) return;
    SetText(levelNumberTextTop, FillStep(kLevelLine, mode.step()));
    SetText(levelNumberTextBottom, FillStep(mode.progressLine, mode.step()));
    SetText(keyNumberText, KeyCountText());
}

void GamePanel::UpdataKeyNumber() {
    // The hint dialog calls this after a key is spent, so the count changes without a full Show.
    SetText(keyNumberText, KeyCountText());
}

void GamePanel::onClickPauseGame() {
    engine::GetTime().timeScale = 0;
    core::AudioManager::PlaySound("click");
    UIPlay::HideAllPanel();
    if (UIPlay::suspendPanel) UIPlay::suspendPanel->Show();
    core::SDK::ShowInteractionAD(2, kSettleAdvert);
}

void GamePanel::onClickHint() {
    core::AudioManager::PlaySound("click");
    // Tested before time stops: without a dialog to close, nothing here would set the scale back
    // to 1 and the game would stay frozen.
    if (CurrentMode().hints.texts == HintRules::Texts::None) return;
    engine::GetTime().timeScale = 0;
    if (UIPlay::hintPanel) UIPlay::hintPanel->Show();
}

}  // namespace shell
