/*
 * Builds a pop-up from a group, a dimming block and a box with the menu's panel picture, leaving
 * the group inactive for the caller to show.
 */
#include "shell/widgets/popup.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"

namespace shell {

engine::Object* AddPopup(engine::Object* parent, const std::string& name, engine::Vec2 size) {
    engine::Object* popup = kit::AddGroup(parent, name);
    kit::AddBlock(popup, "Dim", kit::color::kDim);
    engine::Object* box = kit::AddImage(popup, "Box", "Menu/panel", {}, size)->gameObject();
    popup->SetActive(false);
    return box;
}

}  // namespace shell
