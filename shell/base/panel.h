#pragma once

#include "engine/component.h"

namespace shell {

// Base of every screen: Show activates the screen's own object, Hide deactivates it. Screens
// that refresh their texts or pop in override Show and call the base first.
class Panel : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

// The dialogs' pop-in: local scale 0.5, activate, then scale to 1 over 0.2 s. Unscaled time by
// default, so it runs while a dialog holds the time scale at 0.
void PopIn(engine::Object* object, bool unscaledTime = true);

}  // namespace shell
