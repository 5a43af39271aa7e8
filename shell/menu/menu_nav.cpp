/*
 * Moves between the menu's screens and into the game modes. The functions here share one order:
 * settle the mode or target, hide all panels, then show one panel or load a scene. Showing has to
 * come last, since HideAllPanel would hide the new panel as well.
 */
#include "shell/menu/menu_nav.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "shell/base/scene_names.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_screens.h"
#include "shell/modes/guess_main.h"
#include "shell/modes/play_modes.h"

namespace shell {

using core::AudioManager;

void ShowChooserOrHome() {
    bool chooser = core::SDK::IsOpenBox();
    CanvasUI::HideAllPanel();
    // The casts give both branches the common type Panel*, which the conditional operator needs.
    Panel* back = chooser ? static_cast<Panel*>(CanvasUI::choosePanel.get())
                          : static_cast<Panel*>(CanvasUI::homePanel.get());
    if (back) back->Show();
}

void BackToChooserOrHome() {
    AudioManager::PlaySound("click");
    AudioManager::PlayMusic("bgm", true);
    ShowChooserOrHome();
}

void EnterMode(core::PatternNumber number) {
    core::UserData::Instance().patternNumber = number;
    const PlayMode& mode = Mode(number);
    AudioManager::PlaySound("click");
    // Stopped even when the mode names no music, so such a mode starts in silence instead of
    // keeping the menu's tune.
    AudioManager::StopMusic();
    if (!mode.music.empty()) AudioManager::PlayMusic(mode.music, true);
    CanvasUI::HideAllPanel();
    if (Panel* entry = CanvasUI::ScreenNamed(mode.entryScreen)) entry->Show();
    // A null aloneScene means the mode goes on from its entry screen within the menu.
    if (mode.aloneScene) engine::Engine::Get().scenes().LoadScene(mode.aloneScene);
}

void StartWordMode(core::PatternNumber mode) {
    // The clock flag and the mode are set before the load, so they are in place when the play
    // scene starts.
    GuessMain::timeLock = true;
    core::UserData::Instance().patternNumber = mode;
    AudioManager::PlaySound("click");
    CanvasUI::HideAllPanel();
    engine::Engine::Get().scenes().LoadScene(kPlayScene);
}

}  // namespace shell
