/*
 * Lays out the pause dialog, with a settings box of its own that starts hidden, and handles the
 * way back into the game. The continue handler undoes the pause in two parts: it sets the time
 * scale back to 1, then uses UIPlay's shared screen references to swap the dialogs for the head-up
 * display.
 */
#include "shell/suspend_panel.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/scene_kit.h"
#include "shell/ui_play.h"

namespace shell {

namespace {

// A labelled on/off switch with a "muted" mark beside it.
engine::Toggle* AddSwitch(engine::Object* parent, const std::string& name, const std::string& label,
                          engine::Vec2 pos, engine::Ref<engine::Object>& mutedMark) {
    engine::Image* face = kit::AddImage(parent, name, "UI/button", pos, {220, 90});
    kit::AddText(face->gameObject(), "Text", label, {}, kit::kBodySize, kit::color::kInk,
                 {220, 90});
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    // The mark is a sibling of the switch, not its child, and sits 70 units below the switch's
    // centre: for the music switch at {-140, 170} that is {-140, 100}.
    engine::Text* mark =
        kit::AddText(parent, name + "Muted", "静音", pos + engine::Vec2{0, -70}, kit::kSmallSize);
    mark->gameObject()->SetActive(false);
    // Handed back through the reference parameter, since the return value is already taken by the
    // toggle.
    mutedMark = mark->gameObject();
    return toggle;
}

}  // namespace

SuspendPanel* SuspendPanel::Build(engine::Object* parent) {
    engine::Object* root = kit::AddGroup(parent, "SuspendPanel");
    // Inactive before the component is added, because Awake binds the continue button only if its
    // field is set, which happens further down.
    root->SetActive(false);
    auto* panel = root->AddComponent<SuspendPanel>();
    kit::AddBlock(root, "Dim", kit::color::kDim);
    engine::Object* box = kit::AddImage(root, "Dialog", "UI/panel", {}, {600, 940})->gameObject();
    panel->StyleText = kit::AddText(box, "StyleText", "当前游戏模式", {0, 360}, kit::kBodySize,
                                    kit::color::kInk, {540, 110});
    panel->LevelNumberText = kit::AddText(box, "LevelNumberText", "", {0, 270}, kit::kBodySize);
    panel->musictoggle = AddSwitch(box, "musictoggle", "音乐", {-140, 170}, panel->musicCheckOpen);
    panel->soundtoggle = AddSwitch(box, "soundtoggle", "音效", {140, 170}, panel->soundCheckOpen);
    panel->continueGamebtn = kit::AddButton(box, "continueGamebtn", "继续游戏", {0, 10});
    panel->resumebtn = kit::AddButton(box, "resumebtn", "重新开始", {0, -120});
    panel->ReturnMenubtn = kit::AddButton(box, "ReturnMenubtn", "返回菜单", {0, -250});
    panel->SetOpenbtn = kit::AddButton(box, "SetOpenbtn", "设置", {0, -370}, kit::kSmallButtonSize);

    // A child of the root beside the dialog box, so it is shown and hidden independently of it.
    // Both share one centre, so the 560 by 560 box overlaps the middle of the 600 by 940 dialog.
    engine::Object* settings =
        kit::AddImage(root, "setPanel", "UI/panel", {}, {560, 560})->gameObject();
    kit::AddText(settings, "Title", "设置", {0, 200}, kit::kHeadingSize);
    panel->SetClosebtn = kit::AddButton(settings, "SetClosebtn", "关闭", {0, -180});
    settings->SetActive(false);
    panel->setPanel = settings;
    return panel;
}

void SuspendPanel::Awake() {
    if (continueGamebtn)
        continueGamebtn->onClick.AddListener(this, &SuspendPanel::OnclickReurnGamebtn);
}

void SuspendPanel::OnclickReurnGamebtn() {
    core::AudioManager::PlaySound("click");
    // The dialog is open with the time scale at 0; without this line the game would stay frozen
    // after the dialog closes.
    engine::GetTime().timeScale = 1;
    // This hides the pause dialog itself too, as it is one of the screens UIPlay holds; the
    // display is not among those hidden and is shown separately.
    UIPlay::HideAllPanel();
    if (UIPlay::gamePanel) UIPlay::gamePanel->Show();
}

}  // namespace shell
