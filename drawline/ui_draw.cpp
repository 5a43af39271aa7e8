/*
 * Fills the static screen slots when the root wakes and empties them when the owning root is
 * destroyed, on quit, or through the process reset hook. Between those moments other code reaches
 * the screens through the slots, as ShowMessage does here, and has to check for an empty one.
 * Update handles the leave keys only while the home screen is active.
 */
#include "drawline/ui_draw.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/base/process_reset.h"

namespace drawline {

engine::Ref<HomeScreen> UIDraw::homePanel;
engine::Ref<ModeScreen> UIDraw::modePanel;
engine::Ref<LevelPagesScreen> UIDraw::levelPanel;
engine::Ref<ShareScreen> UIDraw::sharePanel;
engine::Ref<PlayScreen> UIDraw::gamePanel;
engine::Ref<GuideScreen> UIDraw::guidePanel;
engine::Ref<LevelEndScreen> UIDraw::levelEndPanel;
engine::Ref<EndlessEndScreen> UIDraw::endlessEndPanel;
engine::Ref<MessageScreen> UIDraw::messagePanel;
engine::Ref<UIDraw> UIDraw::owner_;

void UIDraw::Awake() {
    owner_ = this;
    const engine::Object& root = *gameObject();
    shell::FindScreen(root, homePanel);
    shell::FindScreen(root, modePanel);
    shell::FindScreen(root, levelPanel);
    shell::FindScreen(root, sharePanel);
    shell::FindScreen(root, gamePanel);
    shell::FindScreen(root, guidePanel);
    shell::FindScreen(root, levelEndPanel);
    shell::FindScreen(root, endlessEndPanel);
    shell::FindScreen(root, messagePanel);

    // Built after the searches, because it copies the raw pointers as they are at this moment; a
    // screen that was not found is a null entry.
    shell::Panel* others[] = {modePanel.get(),       levelPanel.get(),  sharePanel.get(),
                              gamePanel.get(),       guidePanel.get(),  levelEndPanel.get(),
                              endlessEndPanel.get(), messagePanel.get()};
    shell::ShowIfPresent(homePanel.get());
    for (shell::Panel* other : others) shell::HideIfPresent(other);
}

void UIDraw::Update() {
    HomeScreen* home = homePanel.get();
    if (!home || !home->gameObject()->activeSelf()) return;
    engine::Input& input = engine::Engine::Get().input();
    // The keys are taken only once the home screen is known to be active, so this code leaves them
    // untouched on the other screens. When Back was pressed, Home is not asked for in the same
    // frame.
    if (input.TakeKeyDown(engine::Key::Back) || input.TakeKeyDown(engine::Key::Home))
        home->ButtonBack_Click();
}

void UIDraw::OnDestroy() {
    if (owner_.get() == this) ResetStatics();
}

void UIDraw::OnApplicationQuit() {
    ResetStatics();
}

// Static, since the process reset hook calls it without a root. Clearing owner_ as well means that
// a root destroyed after a quit or reset no longer matches and does not clear the slots a second
// time.
void UIDraw::ResetStatics() {
    homePanel = nullptr;
    modePanel = nullptr;
    levelPanel = nullptr;
    sharePanel = nullptr;
    gamePanel = nullptr;
    guidePanel = nullptr;
    levelEndPanel = nullptr;
    endlessEndPanel = nullptr;
    messagePanel = nullptr;
    owner_ = nullptr;
}

void ShowMessage(const std::string& text) {
    if (MessageScreen* screen = UIDraw::messagePanel.get()) screen->Show(text);
}

namespace {
// A new process starts without screens.
const bool kResetHook = (game::AddProcessResetHook(&UIDraw::ResetStatics), true);
}  // namespace

}  // namespace drawline
