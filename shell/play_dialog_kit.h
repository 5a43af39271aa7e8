#pragma once

#include <string>

#include "engine/math.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine

// Building blocks shared by the play scene's dialogs (pause, hint, result).
namespace shell::dialog_kit {

// The dialogs' own pictures (placeholders until art exists).
void RegisterSprites();

// A pop-up: a hidden full-screen group that dims and blocks what lies beneath, with a paper box
// of `size` in the middle; returns the box (its parent is the pop-up to show).
engine::Object* AddPopup(engine::Object* parent, const std::string& name, engine::Vec2 size);

// An on/off switch with its label on the left and, on the right, a mark shown while muted.
struct ToggleRow {
    engine::Toggle* toggle = nullptr;
    engine::Object* mutedMark = nullptr;
};
ToggleRow AddToggleRow(engine::Object* parent, const std::string& name, const std::string& label,
                       float y);

}  // namespace shell::dialog_kit
