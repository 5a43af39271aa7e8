/*
 * Maps the name of the enabled object to advert calls, sent through SDK's static functions, so no
 * live SDK component is needed. Names are compared exactly and an unlisted one sends nothing;
 * renaming a panel's object therefore stops its adverts without an error. The numbers are passed
 * to the host unchanged.
 */
#include "core/panel_manager.h"

#include <string>

#include "core/sdk.h"
#include "engine/object.h"

namespace core {

void PanelManager::OnEnable() {
    const std::string& panel = name();
    if (panel == "MenuPanel") {
        SDK::GameADprestrain(8);
        SDK::GameADprestrain(9);
        SDK::CloseBannerAD();
    } else if (panel == "StorePanel") {
        SDK::GameADprestrain(2);
    } else if (panel == "RankPanel") {
        SDK::GameADshow(1);
    } else if (panel == "HeroPanel") {
        SDK::GameBannerADprestrain();
    } else if (panel == "GamePanel") {
        SDK::GameADprestrain(3);
        SDK::GameADprestrain(4);
        SDK::GameADprestrain(7);
    } else if (panel == "LevelEndPanel") {
        SDK::GameADshow(3);
        SDK::GameADprestrain(11);
        SDK::GameADprestrain(12);
    } else if (panel == "EndlessEndPanel" || panel == "AppleEndPanel" ||
               panel == "HunterEndPanel" || panel == "PVPEndPanel") {
        SDK::GameADshow(3);
    }
}

}  // namespace core
