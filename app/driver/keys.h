#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driver {

// The keys of the desktop keyboard that a script or a test can press. What each does is the
// desktop's input mapping: Enter and Backspace edit the focused text field, Escape is Back,
// Home is Home, the arrows tilt the phone while held, Space shakes it (or types a space into a
// text field), Page Up and Page Down turn the screen brightness, F1 shows the key list and F12
// takes a screenshot.
enum class Key {
    Enter,
    Backspace,
    Escape,
    Home,
    Left,
    Right,
    Up,
    Down,
    Space,
    PageUp,
    PageDown,
    F1,
    F12
};

// The key of that name, case aside ("Enter", "escape", "F12"); nullopt for none.
std::optional<Key> KeyNamed(std::string_view name);
std::string_view NameOf(Key key);
// Every key name, comma separated, for messages and help.
std::string KeyNames();

}  // namespace driver
