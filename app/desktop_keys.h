#pragma once

#include "app/driver/keys.h"
#include "platform/sdl/input_mapper.h"

// The desktop keyboard for scripts and tests: a key goes down or up as the SDL events a
// keyboard sends, through the input mapper that the window's events go through, so that a key
// pressed by a script does what it does at the keyboard.
namespace app {

// Sends the key's event (and, going down, the text it types); the app command it asks for.
platform::AppCommand SendKey(platform::InputMapper& mapper, driver::Key key, bool down);

// What the window's loop does before every frame: text entry follows the focused text field,
// and the mapper plays its gestures (the shake of Space).
void PrepareFrame(platform::InputMapper& mapper);

// Whether the selected UI object takes typed text.
bool TextFieldFocused();

}  // namespace app
