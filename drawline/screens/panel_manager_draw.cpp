/*
 * Picks the advert call by an exact match on the object's name, so renaming a screen's object in
 * the scene drops its advert without an error.
 */
#include "drawline/screens/panel_manager_draw.h"

#include <string>

#include "core/sdk.h"

namespace drawline {

void PanelManagerDraw::OnEnable() {
    const std::string& screen = name();
    if (screen == "LevelPanel" || screen == "GuidePanel") {
        core::SDK::CloseBannerAD();
        core::SDK::GameBannerADprestrain();
    } else if (screen == "DrawLineGamePanel") {
        core::SDK::ShowBannerAD("BOTTOM");
    } else if (screen == "DrawLineLevelEndPanel" || screen == "DrawLineEndlessEndPanel") {
        core::SDK::ShowInteractionAD(2, "插屏_结算");
    }
}

}  // namespace drawline
