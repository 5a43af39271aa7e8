/*
 * Judges idioms and riddles from their text alone. A small UTF-8 decoder underlies the idiom side:
 * it splits text into characters and gives the code point that is tested against the Chinese
 * ranges. Riddles are compared as raw bytes and never decoded. Both checks return the first
 * problem found as a sentence, or nothing.
 */
#include "wordmodes/word_checks.h"

#include <cstdint>

namespace wordmodes {

namespace {

struct Decoded {
    char32_t codePoint = 0;  // 0 for a malformed sequence
    size_t length = 1;
};

// Reads the first byte unconditionally, so the text must not be empty.
Decoded DecodeFirst(std::string_view s) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t n;
    char32_t cp;
    char32_t smallest;  // below it the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        n = 2, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        // For example, E6 88 90 starts with 6; the next bytes make it 0x188 and then 0x6210.
        n = 3, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, cp = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    // Comes before the loop, which would otherwise read past the end of a truncated sequence.
    if (s.size() < n) return {};
    for (size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // C1 81 decodes to 0x41, below 0x80, and is refused as overlong. Surrogates and values past
    // the Unicode limit are refused too.
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, n};
}

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        // The length is at least 1 even for a malformed byte, so the loop always ends.
        size_t n = DecodeFirst(text).length;
        out.push_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return out;
}

bool IsChineseCharacter(std::string_view character) {
    if (character.empty()) return false;
    Decoded d = DecodeFirst(character);
    // Refuses text longer than one character. A lone malformed byte passes here but has code point
    // 0, which lies outside the ranges below.
    if (d.length != character.size()) return false;
    char32_t c = d.codePoint;
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x323AF);
}

std::optional<std::string> IdiomProblem(std::string_view idiom) {
    std::vector<std::string_view> chars = Utf8Characters(idiom);
    if (chars.size() != static_cast<size_t>(kIdiomLength)) {
        return "the idiom \"" + std::string(idiom) + "\" has " + std::to_string(chars.size()) +
               " characters, not " + std::to_string(kIdiomLength);
    }
    for (std::string_view c : chars) {
        if (!IsChineseCharacter(c)) {
            return "the idiom \"" + std::string(idiom) + "\" holds \"" + std::string(c) +
                   "\", which is not a Chinese character";
        }
    }
    return std::nullopt;
}

std::optional<std::string> RiddleProblem(const RiddleTexts& riddle) {
    if (riddle.question.empty()) return "the riddle has no question";
    for (int i = 0; i < 3; ++i) {
        if (riddle.choices[i].empty()) return "choice " + std::to_string(i + 1) + " is empty";
        // Looking back at earlier choices only reports a pair once, lower number first.
        for (int j = 0; j < i; ++j) {
            if (riddle.choices[i] == riddle.choices[j]) {
                return "choices " + std::to_string(j + 1) + " and " + std::to_string(i + 1) +
                       " are both \"" + std::string(riddle.choices[i]) + "\"";
            }
        }
    }
    for (std::string_view choice : riddle.choices)
        if (choice == riddle.answer) return std::nullopt;
    return "the answer \"" + std::string(riddle.answer) + "\" is none of the three choices";
}

}  // namespace wordmodes
