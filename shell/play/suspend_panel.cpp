#include "shell/play/suspend_panel.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_loads.h"
#include "shell/base/screen_fields.h"
#include "shell/modes/play_modes.h"
#include "shell/play/dialog_frame.h"
#include "shell/play/ui_play.h"
#include "shell/widgets/popup.h"
#include "shell/widgets/sound_switches.h"

namespace shell {

using core::AudioManager;

namespace {

void RunTime() {
    engine::GetTime().timeScale = 1;
}

}  // namespace

SuspendPanel* SuspendPanel::Build(engine::Object* parent) {
    auto [panel, root, box] = AddDialogFrame<SuspendPanel>(parent, "SuspendPanel", {600, 940});
    panel->StyleText = kit::AddText(box, "StyleText", "当前游戏模式", {0, 365}, kit::kBodySize,
                                    kit::color::kInk, {540, 100});
    panel->LevelNumberText = kit::AddText(box, "LevelNumberText", "", {0, 285}, kit::kHeadingSize,
                                          kit::color::kInk, {400, 56});
    ToggleRow music = AddToggleRow(box, "musictoggle", "音乐", 195);
    panel->musictoggle = music.toggle;
    panel->musicCheckOpen = music.mutedMark;
    ToggleRow sound = AddToggleRow(box, "soundtoggle", "音效", 110);
    panel->soundtoggle = sound.toggle;
    panel->soundCheckOpen = sound.mutedMark;
    panel->continueGamebtn = kit::AddButton(box, "continueGamebtn", "继续游戏", {0, -10});
    panel->resumebtn = kit::AddButton(box, "resumebtn", "重新开始", {0, -130});
    panel->ReturnMenubtn = kit::AddButton(box, "ReturnMenubtn", "返回菜单", {0, -250});
    panel->SetOpenbtn = kit::AddButton(box, "SetOpenbtn", "设置", {0, -365}, {200, 90});

    engine::Object* settings = AddPopup(root, "setPanel", {560, 600});
    kit::AddText(settings, "Title", "设置", {0, 220}, kit::kTitleSize, kit::color::kInk, {400, 90});
    kit::AddText(settings, "Body",
                 "点一点、拖一拖、摇一摇、\n歪一歪手机，\n找出每一关的窍门。\n卡住时用钥匙换提示。",
                 {0, 30}, kit::kBodySize, kit::color::kInk, {500, 240});
    panel->SetClosebtn = kit::AddButton(settings, "SetClosebtn", "关闭", {0, -200}, {260, 100});
    panel->setPanel = settings->parent();
    return panel;
}

void SuspendPanel::Awake() {
    // The switches show the stored keys before any handler listens, so nothing plays here.
    ShowStoredMuteKeys(musictoggle.get(), musicCheckOpen.get(), soundtoggle.get(),
                       soundCheckOpen.get());
    if (SetOpenbtn) SetOpenbtn->onClick.AddListener(this, &SuspendPanel::onClickSetOpen);
    if (SetClosebtn) SetClosebtn->onClick.AddListener(this, &SuspendPanel::onClickSetclose);
    if (musictoggle)
        musictoggle->onValueChanged.AddListener(this, &SuspendPanel::ToggleMusic_Changed);
    if (soundtoggle)
        soundtoggle->onValueChanged.AddListener(this, &SuspendPanel::ToggleSound_Changed);
    if (resumebtn) resumebtn->onClick.AddListener(this, &SuspendPanel::OnclickNewgamebtn);
    if (ReturnMenubtn)
        ReturnMenubtn->onClick.AddListener(this, &SuspendPanel::OnclickReturnMenubtn);
    if (continueGamebtn)
        continueGamebtn->onClick.AddListener(this, &SuspendPanel::OnclickReurnGamebtn);
}

void SuspendPanel::Show() {
    PopIn(gameObject());
    const PlayMode& mode = CurrentMode();
    if (!mode.playsInPlayScene()) return;
    SetText(StyleText, std::string("当前游戏模式\n") + mode.title);
    SetText(LevelNumberText, FillStep(mode.pauseLine, mode.step()));
}

void SuspendPanel::onClickSetOpen() {
    AudioManager::PlaySound("click");
    PopIn(setPanel.get(), /*unscaledTime=*/true);
}

void SuspendPanel::onClickSetclose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = setPanel.get()) popup->SetActive(false);
}

void SuspendPanel::ToggleMusic_Changed(bool b) {
    isOn_music = b;
    MusicToggleChanged(b, musicCheckOpen.get(), CurrentMode().music);
}

void SuspendPanel::ToggleSound_Changed(bool b) {
    isOn_sound = b;
    SoundToggleChanged(b, soundCheckOpen.get());
}

void SuspendPanel::OnclickNewgamebtn() {
    AudioManager::PlaySound("click");
    const PlayMode& mode = CurrentMode();
    if (!mode.playsInPlayScene()) return;
    // A challenge run's clock, step and wrong tries go on: only the stage starts again. The
    // riddle quiz's scene stays; with Lock set it draws ten new questions itself.
    if (mode.restartRun)
        mode.restartRun();
    else
        ReloadScene(ModeScene(mode, path));
    RunTime();
    UIPlay::BackToDisplay();
}

void SuspendPanel::OnclickReturnMenubtn() {
    AudioManager::PlaySound("click");
    LeaveForMenu(path);
}

void SuspendPanel::OnclickReurnGamebtn() {
    AudioManager::PlaySound("click");
    RunTime();
    UIPlay::BackToDisplay();
}

}  // namespace shell
