/*
 * Shows and hides screens by switching their objects on and off, and opens dialogs with a short
 * scale tween.
 */
#include "shell/base/panel.h"

#include "engine/object.h"
#include "engine/tween.h"

namespace shell {

void Panel::Show() {
    gameObject()->SetActive(true);
}

void Panel::Hide() {
    gameObject()->SetActive(false);
}

void HideIfPresent(Panel* panel) {
    if (panel) panel->Hide();
}

void ShowIfPresent(Panel* panel) {
    if (panel) panel->Show();
}

void PopIn(engine::Object* object, bool unscaledTime) {
    if (!object) return;
    // Shrunk before it is activated, so that it does not first appear at its old size.
    object->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    object->SetActive(true);
    engine::tween::Scale(object, 1.0f, 0.2f).SetUpdate(unscaledTime);
}

}  // namespace shell
