#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace shell {

// Base of every screen: Show activates the screen's own object, Hide deactivates it. Screens
// that refresh their texts or pop in override Show and call the base first.
class Panel : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

// Hide and Show of a screen that the scene may lack.
void HideIfPresent(Panel* panel);
void ShowIfPresent(Panel* panel);

// A screen registry's lookup of one of its screens below `root`, inactive ones included; false
// (the slot empty) when the scene has none.
template <class T>
bool FindScreen(const engine::Object& root, engine::Ref<T>& slot) {
    slot = root.GetComponentInChildren<T>(true);
    return static_cast<bool>(slot);
}

// The dialogs' pop-in: local scale 0.5, activate, then scale to 1 over 0.2 s. Unscaled time by
// default, so it runs while a dialog holds the time scale at 0.
void PopIn(engine::Object* object, bool unscaledTime = true);

}  // namespace shell
