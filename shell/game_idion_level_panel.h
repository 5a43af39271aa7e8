#pragma once

#include "shell/panel.h"

namespace shell {

// The entry screen of the idiom board in the menu scene. Until the mode itself is built it only
// shows its title and leads back: the back button and the Back key return to the chooser or the
// home screen.
class GameIdionLevelPanel : public Panel {
public:
    void Update() override;
    void BackToHomeClick();
};

}  // namespace shell
