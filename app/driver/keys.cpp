/*
 * Translates between keys and their names through one table, which is scanned from the top for
 * lookups either way and for the listing in messages. A key without a row is not found by name,
 * and its own name reads as empty.
 */
#include "app/driver/keys.h"

#include <array>
#include <utility>

namespace driver {

namespace {

// The size is written by hand: with a row too few, the spare pair would be Enter with an empty
// name, and an empty query would match it.
constexpr std::array<std::pair<Key, std::string_view>, 13> kNames{{
    {Key::Enter, "Enter"},
    {Key::Backspace, "Backspace"},
    {Key::Escape, "Escape"},
    {Key::Home, "Home"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Space, "Space"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::F1, "F1"},
    {Key::F12, "F12"},
}};

char Lower(char c) {
    // Folds ASCII letters only, whatever the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [key, keyName] : kNames)
        if (SameIgnoringCase(name, keyName)) return key;
    return std::nullopt;
}

std::string_view NameOf(Key key) {
    for (const auto& [k, name] : kNames)
        if (k == key) return name;
    return "";
}

std::string KeyNames() {
    std::string out;
    for (const auto& entry : kNames) {
        if (!out.empty()) out += ", ";
        out += entry.second;
    }
    return out;
}

}  // namespace driver
