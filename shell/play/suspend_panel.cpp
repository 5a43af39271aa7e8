/*
 * Pauses and resumes a run from one dialog with a nested settings pop-up. Build creates the
 * objects, Awake loads the stored switches and binds the handlers, and Show writes the current
 * mode's texts. The handlers look the mode up again on each use, so the same panel serves
 * whichever mode is running. Stopping time is left to the opener; continue and restart set it
 * going here.
 */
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

// Until this runs, waits in scaled time, such as the run clock's one-second wait, stand still.
void RunTime() {
    engine::GetTime().timeScale = 1;
}

}  // namespace

SuspendPanel* SuspendPanel::Build(engine::Object* parent) {
    auto [panel, root, box] = AddDialogFrame<SuspendPanel>(parent, "SuspendPanel", {600, 800});
    panel->StyleText = kit::AddText(box, "StyleText", "当前游戏模式", {0, 300}, kit::kBodySize,
                                    kit::color::kInk, {540, 100});
    panel->LevelNumberText = kit::AddText(box, "LevelNumberText", "", {0, 220}, kit::kHeadingSize,
                                          kit::color::kInk, {400, 56});
    panel->continueGamebtn = kit::AddButton(box, "continueGamebtn", "继续游戏", {0, 90});
    panel->resumebtn = kit::AddButton(box, "resumebtn", "重新开始", {0, -30});
    panel->ReturnMenubtn = kit::AddButton(box, "ReturnMenubtn", "返回菜单", {0, -150});
    panel->SetOpenbtn = kit::AddButton(box, "SetOpenbtn", "设置", {0, -270}, {200, 90});

    // The settings pop-up holds what a player looks for under that name: music and sounds.
    engine::Object* settings = AddPopup(root, "setPanel", {560, 600});
    kit::AddText(settings, "Title", "设置", {0, 220}, kit::kTitleSize, kit::color::kInk, {400, 90});
    ToggleRow music = AddToggleRow(settings, "musictoggle", "音乐", 80);
    panel->musictoggle = music.toggle;
    panel->musicCheckOpen = music.mutedMark;
    ToggleRow sound = AddToggleRow(settings, "soundtoggle", "音效", -20);
    panel->soundtoggle = sound.toggle;
    panel->soundCheckOpen = sound.mutedMark;
    panel->SetClosebtn = kit::AddButton(settings, "SetClosebtn", "关闭", {0, -200}, {260, 100});
    // AddPopup returns the object that takes the contents; setPanel keeps its parent, which is
    // what the open and close handlers show and hide.
    panel->setPanel = settings->parent();
    return panel;
}

void SuspendPanel::Awake() {
    // The switches show the stored keys before any handler listens, so nothing plays here.
    ShowStoredMuteKeys(musictoggle.get(), musicCheckOpen.get(), soundtoggle.get(),
                       soundCheckOpen.get());
    // A field left unset skips its own binding and leaves the other buttons working.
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
    // For a mode played outside the play scene the dialog still pops in, but its texts keep their
    // former values.
    if (!mode.playsInPlayScene()) return;
    SetText(StyleText, std::string("当前游戏模式\n") + mode.title);
    SetText(LevelNumberText, FillStep(mode.pauseLine, mode.step()));
}

void SuspendPanel::onClickSetOpen() {
    AudioManager::PlaySound("click");
    // The time scale is 0 while the game is paused, so the animation has to run on unscaled time;
    // on scaled time it would not move.
    PopIn(setPanel.get(), /*unscaledTime=*/true);
}

void SuspendPanel::onClickSetclose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = setPanel.get()) popup->SetActive(false);
}

// The mode's music is passed along at the moment of the switch, so it belongs to the mode now
// running; the sound switch needs no such value.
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
    // Leaving here keeps the dialog open and time stopped, since neither RunTime nor BackToDisplay
    // is reached.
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

// RunTime is not called here as in the other two ways out: letting time run again is left to
// LeaveForMenu, which also gets the stage scene path.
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
