#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers for typed text (Chinese characters are three bytes each).
namespace engine::utf8 {

bool IsValid(std::string_view s);
// Number of characters (code points); s must be valid.
size_t Length(std::string_view s);
// Removes the last character; nothing happens to an empty string.
void PopBack(std::string& s);
// The first `count` characters of s.
std::string Prefix(std::string_view s, size_t count);

}  // namespace engine::utf8
