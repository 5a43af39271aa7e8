/*
 * Runs the steps that follow a passed stage or board. Build lays out the dialog and Awake binds
 * the buttons whose fields are set. Show records the pass through hooks of the current play mode,
 * and the Next handler then swaps the stage scene, opens the result screen or goes to the menu.
 * Which of these happens is decided by the mode's row, so the handlers name no mode themselves.
 * Both ways out set the time scale back to 1, undoing the 0 set by Show.
 */
#include "shell/play/pass_panel.h"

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
#include "shell/modes/play_modes.h"
#include "shell/play/dialog_frame.h"
#include "shell/play/ui_play.h"

namespace shell {

namespace {

// After a step of the run: the refreshed display and the banner.
void BackToPlay() {
    UIPlay::BackToDisplay();
    core::SDK::ShowBannerAD("BOTTOM");
}

}  // namespace

PassPanel* PassPanel::Build(engine::Object* parent) {
    // The buttons keep clear of the dialog's rim: the lowest ends 60 pixels above it.
    auto [panel, root, box] = AddDialogFrame<PassPanel>(parent, "PassPanel", {600, 820});
    kit::AddText(box, "Title", "恭喜过关", {0, 310}, kit::kTitleSize);
    panel->StyleText = kit::AddText(box, "StyleText", "", {0, 180}, kit::kHeadingSize,
                                    kit::color::kInk, {520, 140});
    panel->LevelNumber = kit::AddText(box, "LevelNumber", "", {0, 90}, kit::kBodySize);
    panel->Nextbtn = kit::AddButton(box, "Nextbtn", "下一关", {0, -30});
    panel->ReturnMenubtn = kit::AddButton(box, "ReturnMenubtn", "返回菜单", {0, -150});
    engine::Button* good = kit::AddButton(box, "Goodbtn", "好评", {0, -260},
                                          kit::kSmallButtonSize + engine::Vec2{40, -10});
    // The rating button has no field for Awake to reach, so its listener is bound here.
    good->onClick.AddListener(panel, &PassPanel::OnClickGoodbtn);
    return panel;
}

void PassPanel::Awake() {
    if (ReturnMenubtn) ReturnMenubtn->onClick.AddListener(this, &PassPanel::OnClickReturnMenubtn);
    if (Nextbtn) Nextbtn->onClick.AddListener(this, &PassPanel::OnClickNextbtn);
    core::SDK::ShowBannerAD("BOTTOM");
}

void PassPanel::Show() {
    engine::GetTime().timeScale = 0;
    PopIn(gameObject());
    const PlayMode& mode = CurrentMode();
    if (!mode.playsInPlayScene()) return;
    if (mode.recordPass) {
        // The lookup starts from the panel's fields and is copied back, so what the record step
        // leaves in it stays with the panel.
        LevelLookup lookup{levelCount, levelRow};
        mode.recordPass(lookup);
        levelCount = lookup.levelCount;
        levelRow = lookup.levelRow;
    }
    // The next stage or board starts without bought hints.
    if (mode.hints.boughtCount) core::UserData::Instance().*mode.hints.boughtCount = 0;
    // The step is read after recordPass, so a change made there shows in this line.
    SetText(StyleText, FillStep(mode.passLine, mode.step()));
    SetText(LevelNumber, "");
    if (mode.passAdvert) core::SDK::ShowInteractionAD(2, kSettleAdvert);
}

void PassPanel::OnClickNextbtn() {
    engine::GetTime().timeScale = 1;
    core::AudioManager::PlaySound("click");
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
    const PlayMode& mode = CurrentMode();
    if (!mode.playsInPlayScene()) return;
    // A mode without an advance hook keeps its scene loaded, and the banner closed above comes
    // back.
    if (!mode.advance) {
        core::SDK::ShowBannerAD("BOTTOM");
        return;
    }
    // Unload before advance(): ModeScene is evaluated again afterwards for the scene to add, so
    // moving the run on first could name the wrong scene here.
    engine::Engine::Get().scenes().UnloadScene(ModeScene(mode, path));
    if (mode.advance()) {
        AddScene(ModeScene(mode, path));
        BackToPlay();
    } else if (mode.resultAtEnd) {
        UIPlay::HideAllPanel();
        if (UIPlay::resultPanel) UIPlay::resultPanel->Show();
    } else {
        GoToMenu();
    }
}

void PassPanel::OnClickReturnMenubtn() {
    const PlayMode& mode = CurrentMode();
    if (mode.stage) engine::Engine::Get().scenes().UnloadScene(ModeScene(mode, path));
    engine::GetTime().timeScale = 1;
    core::AudioManager::PlaySound("click");
    GoToMenu();
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
}

// Clicks and logs; the dialog, the time scale and the run stay as they are.
void PassPanel::OnClickGoodbtn() {
    core::AudioManager::PlaySound("click");
    engine::log::Error("点击好评按钮");
}

}  // namespace shell
