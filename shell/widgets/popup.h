#pragma once

#include <string>

#include "engine/math.h"

namespace engine {
class Object;
}

namespace shell {

// A pop-up of the menu screens and the play dialogs: a hidden full-screen group that dims and
// blocks what lies beneath, with a paper box of `size` in the middle. Returns the box; its
// parent is the pop-up to show.
engine::Object* AddPopup(engine::Object* parent, const std::string& name, engine::Vec2 size);

}  // namespace shell
