/*
 * Registers placeholder pictures and assembles hidden pop-ups and switch rows from scene-kit
 * elements. AddToggleRow finds the pictures by the same path strings that RegisterSprites uses, so
 * a path must change in both places together.
 */
#include "shell/play_dialog_kit.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/scene_kit.h"

namespace shell::dialog_kit {

void RegisterSprites() {
    kit::Placeholder("Play/toggle_off", {0.62f, 0.62f, 0.62f}, "关", {130, 72});
    kit::Placeholder("Play/toggle_on", {0.42f, 0.75f, 0.45f}, "开", {130, 72});
    kit::Placeholder("Play/muted", {0.85f, 0.36f, 0.30f}, "静音", {100, 56});
}

engine::Object* AddPopup(engine::Object* parent, const std::string& name, engine::Vec2 size) {
    engine::Object* popup = kit::AddGroup(parent, name);
    kit::AddBlock(popup, "Dim", kit::color::kDim);
    engine::Object* box = kit::AddImage(popup, "Box", "UI/panel", {}, size)->gameObject();
    // Hides the whole group rather than the box, so that activating the box's parent brings up the
    // dimming and the box together.
    popup->SetActive(false);
    return box;
}

ToggleRow AddToggleRow(engine::Object* parent, const std::string& name, const std::string& label,
                       float y) {
    kit::AddText(parent, name + "Label", label, {-150, y}, kit::kHeadingSize, kit::color::kInk,
                 {160, 70});
    engine::Image* face = kit::AddImage(parent, name, "Play/toggle_off", {40, y}, {130, 72});
    engine::Image* on =
        kit::AddImage(face->gameObject(), "Checkmark", "Play/toggle_on", {}, {130, 72});
    // The on picture lies over the face at the same 130 by 72 size; it must not take presses,
    // because the toggle sits on the face beneath.
    on->raycastTarget = false;
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = on;
    engine::Image* muted = kit::AddImage(parent, name + "Muted", "Play/muted", {180, y}, {100, 56});
    muted->raycastTarget = false;
    muted->gameObject()->SetActive(false);
    return {toggle, muted->gameObject()};
}

}  // namespace shell::dialog_kit
