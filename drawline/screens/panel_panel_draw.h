#pragma once

#include "engine/component.h"

namespace drawline {

// A part of a screen that shows and hides on its own: Show activates its object, Hide
// deactivates it.
class PanelPanelDraw : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace drawline
