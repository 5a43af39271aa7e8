/*
 * Both methods only switch the object's own active flag and keep no state.
 */
#include "drawline/screens/panel_panel_draw.h"

#include "engine/object.h"

namespace drawline {

void PanelPanelDraw::Show() {
    gameObject()->SetActive(true);
}

void PanelPanelDraw::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace drawline
