#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a riddle and an idiom must be for the word modes to play them. The build's table check
// and the modes' own check of a loaded table share these, so both judge alike.
// Depends on the standard library only, so the table encoder can build it on its own.
namespace wordmodes {

inline constexpr int kIdiomLength = 4;

// The characters (code points) of UTF-8 text, each as its bytes; a byte that is not part of a
// well-formed sequence counts as one character of its own.
std::vector<std::string_view> Utf8Characters(std::string_view text);

// A CJK ideograph (the unified blocks and their extensions, and the compatibility block).
bool IsChineseCharacter(std::string_view character);

// Why an idiom cannot go on the board (not exactly four characters, or not all Chinese), or
// nothing when it can.
std::optional<std::string> IdiomProblem(std::string_view idiom);

struct RiddleTexts {
    std::string_view question;
    std::string_view choices[3];
    std::string_view answer;
};

// Why a riddle cannot be asked (no question, an empty or repeated choice, an answer that is
// none of the choices byte for byte), or nothing when it can.
std::optional<std::string> RiddleProblem(const RiddleTexts& riddle);

}  // namespace wordmodes
