#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "shell/play/game_panel.h"
#include "shell/play/hint_panel.h"
#include "shell/play/pass_panel.h"
#include "shell/play/result_panel.h"
#include "shell/play/suspend_panel.h"

namespace shell {

// The interstitial the play scene asks for when a dialog settles the game (pause, pass, result).
inline constexpr const char* kSettleAdvert = "插屏_结算";

// The registry of the play scene's screens, on the root of "GamePlay". Its references are
// weak: they read as null once the play scene is gone, so a caller outside the play scene
// (a host reward in the menu) tests them first.
class UIPlay : public engine::Component {
public:
    static engine::Ref<GamePanel> gamePanel;
    static engine::Ref<SuspendPanel> suspendPanel;
    static engine::Ref<PassPanel> passPanel;
    static engine::Ref<HintPanel> hintPanel;
    static engine::Ref<ResultPanel> resultPanel;

    // Hides the pause, pass, hint and result screens; the head-up display stays.
    static void HideAllPanel();
    // Back to the game from a dialog: HideAllPanel, then the display shows its refreshed texts.
    static void BackToDisplay();
    // Refreshes the head-up display's key count while the play scene is loaded; else nothing.
    static void RefreshKeyCount();
    // Forgets the screens, as a new process would.
    static void ResetStatics();

    // Finds the five screens below its object, hides the dialogs, shows the display and starts
    // loading the hint table.
    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace shell
