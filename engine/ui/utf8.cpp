/*
 * Validates and edits UTF-8 by code point. IsValid does the strict check, while Length, PopBack
 * and Prefix find boundaries just by skipping continuation bytes, so their counts are meaningful
 * only for valid text.
 */
#include "engine/ui/utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool IsValid(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto lead = static_cast<unsigned char>(s[i]);
        size_t n = SequenceLength(lead);
        // Rejecting a truncated sequence here keeps the reads below inside the string.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return false;
        auto second = static_cast<unsigned char>(n > 1 ? s[i + 1] : 0);
        // Overlong forms, surrogates and code points past U+10FFFF.
        if (lead == 0xE0 && second < 0xA0) return false;
        if (lead == 0xED && second > 0x9F) return false;
        if (lead == 0xF0 && second < 0x90) return false;
        if (lead == 0xF4 && second > 0x8F) return false;
        i += n;
    }
    return true;
}

size_t Length(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

void PopBack(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) --i;
    // For a string ending in C3 A9, the loop steps back from A9 to C3 and both bytes go.
    s.erase(i);
}

std::string Prefix(std::string_view s, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cuts just before the first character that is too many, so no sequence is split.
        if (chars == count) return std::string(s.substr(0, i));
        ++chars;
    }
    return std::string(s);
}

}  // namespace engine::utf8
