/*
 * Writes the floor count on the endless end screen and leads on from it: restarting goes straight
 * to Game, while going back hides both play screens before showing the mode screen.
 */
#include "drawline/screens/endless_end_panel_draw.h"

#include <string>

#include "drawline/game.h"
#include "drawline/ui_draw.h"
#include "engine/ui/text.h"

namespace drawline {

void EndlessEndPanelDraw::SetCount(int n) {
    if (textCount) textCount->text = std::to_string(n);
}

void EndlessEndPanelDraw::ButtonRestart_Click() {
    Game::StartEndless();
}

void EndlessEndPanelDraw::ButtonBack_Click() {
    shell::HideIfPresent(UIDraw::gamePanel.get());
    Hide();
    shell::ShowIfPresent(UIDraw::modePanel.get());
}

void EndlessEndPanelDraw::ButtonShare_Click() {}

}  // namespace drawline
