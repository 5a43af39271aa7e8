#pragma once

#include "drawline/screens.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace drawline {

// The line-drawing game's home screen: the star total of every level, the way into the modes,
// sharing, the music and sound switches under the settings button, and the way back to the
// game's menu.
class HomePanelDraw : public HomeScreen {
public:
    engine::Ref<engine::Text> textStar;
    engine::Ref<engine::Toggle> toggleSound;  // on = sounds play
    engine::Ref<engine::Toggle> toggleMusic;  // on = music plays

    // The switches start hidden; the host preloads a banner.
    void Start() override;
    void Show() override;
    void Refresh() override;

    void ButtonStart_Click();
    void ButtonAD_Click();
    void ButtonShare_Click();
    void ButtonRank_Click();
    // Shows the two switches with the shared service's flags, or hides them when shown.
    void ButtonSet_Click();
    void ToggleSound_Changed(bool on);
    void ToggleMusic_Changed(bool on);
    // Stops the scene's music and goes back to the menu with "bgm".
    void ButtonBack_Click() override;

private:
    void ShowToggles(bool shown);
};

}  // namespace drawline
