/*
 * Opens the panel first, then fills in the text; a click hides it.
 */
#include "drawline/screens/message_panel_draw.h"

namespace drawline {

void MessagePanelDraw::Show(const std::string& s) {
    Show();
    if (content) content->text = s;
}

void MessagePanelDraw::OnPointerClick(const engine::PointerEvent& /*e*/) {
    Hide();
}

}  // namespace drawline
