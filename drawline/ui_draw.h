#pragma once

#include "drawline/screens.h"
#include "engine/ref.h"

namespace drawline {

// The line-drawing scene's screens, one slot each, filled by the scene's root when it wakes
// and cleared when the application quits. A slot the scene does not fill stays empty, and
// whatever would use it is skipped.
struct UIDraw {
    static engine::Ref<HomeScreen> homePanel;
    static engine::Ref<shell::Panel> modePanel;
    static engine::Ref<shell::Panel> levelPanel;
    static engine::Ref<shell::Panel> sharePanel;
    static engine::Ref<PlayScreen> gamePanel;
    static engine::Ref<GuideScreen> guidePanel;
    static engine::Ref<LevelEndScreen> levelEndPanel;
    static engine::Ref<EndlessEndScreen> endlessEndPanel;
    static engine::Ref<MessageScreen> messagePanel;

    static void ResetStatics();
};

// The message screen's text, when the scene has the screen.
void ShowMessage(const std::string& text);

}  // namespace drawline
