#include "shell/menu/menu_nav.h"

#include "core/sdk.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_screens.h"

namespace shell {

void ShowChooserOrHome() {
    bool chooser = core::SDK::IsOpenBox();
    CanvasUI::HideAllPanel();
    Panel* back = chooser ? static_cast<Panel*>(CanvasUI::choosePanel.get())
                          : static_cast<Panel*>(CanvasUI::homePanel.get());
    if (back) back->Show();
}

}  // namespace shell
