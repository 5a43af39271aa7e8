#include "drawline/ui_draw.h"

#include "shell/base/process_reset.h"

namespace drawline {

engine::Ref<HomeScreen> UIDraw::homePanel;
engine::Ref<shell::Panel> UIDraw::modePanel;
engine::Ref<shell::Panel> UIDraw::levelPanel;
engine::Ref<shell::Panel> UIDraw::sharePanel;
engine::Ref<PlayScreen> UIDraw::gamePanel;
engine::Ref<GuideScreen> UIDraw::guidePanel;
engine::Ref<LevelEndScreen> UIDraw::levelEndPanel;
engine::Ref<EndlessEndScreen> UIDraw::endlessEndPanel;
engine::Ref<MessageScreen> UIDraw::messagePanel;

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
}

void ShowMessage(const std::string& text) {
    if (MessageScreen* screen = UIDraw::messagePanel.get()) screen->Show(text);
}

namespace {
// A new process starts without screens.
const bool kResetHook = (game::AddProcessResetHook(&UIDraw::ResetStatics), true);
}  // namespace

}  // namespace drawline
