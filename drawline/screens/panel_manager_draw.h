#pragma once

#include "engine/component.h"

namespace drawline {

// Asks the host for the advert that belongs to a screen each time the screen opens, chosen by
// the object's name: the level pages and the guide close the banner and preload the next one,
// the play screen shows the bottom banner, the two end screens an interstitial. Other screens
// carry it without effect. Add it to the screen's own object; it needs nothing else.
class PanelManagerDraw : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace drawline
