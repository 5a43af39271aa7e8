#pragma once

#include "drawline/screens.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace drawline {

// The root of the line-drawing scene's UI. When it wakes it finds the scene's nine screens
// below it and keeps them in static slots, so that every component of the scene reaches them;
// then it shows the home screen and hides the others. On the home screen the Back and Home
// keys leave the scene. A slot the scene does not fill stays empty, and whatever would use it
// is skipped; the slots are emptied when the root goes, so nothing outlives the scene.
class UIDraw : public engine::Component {
public:
    static engine::Ref<HomeScreen> homePanel;
    static engine::Ref<ModeScreen> modePanel;
    static engine::Ref<LevelPagesScreen> levelPanel;
    static engine::Ref<ShareScreen> sharePanel;
    static engine::Ref<PlayScreen> gamePanel;
    static engine::Ref<GuideScreen> guidePanel;
    static engine::Ref<LevelEndScreen> levelEndPanel;
    static engine::Ref<EndlessEndScreen> endlessEndPanel;
    static engine::Ref<MessageScreen> messagePanel;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static void ResetStatics();

private:
    // The root whose screens fill the slots: a root that goes after a newer one woke (a
    // reload of the scene) leaves the newer one's slots alone.
    static engine::Ref<UIDraw> owner_;
};

// The message screen's text, when the scene has the screen.
void ShowMessage(const std::string& text);

}  // namespace drawline
