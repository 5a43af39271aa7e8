/*
 * Breaks each newline-separated paragraph on its own; one that fits goes out whole. A wider one
 * becomes tokens, which are added to a line and measured together until the line is too wide. The
 * line is then emitted up to a cut, and the tokens after the cut are read again for the next line.
 * A token wider than the limit is cut between characters instead. Widths come only from the
 * caller's callback, so nothing here knows about fonts.
 */
#include "platform/sdl/text_layout.h"

#include <cstdint>

namespace platform {

namespace {

// Bytes in the UTF-8 sequence that `lead` starts: 0xE4 gives 3. A stray continuation byte (0x80 to
// 0xBF) counts as 1, so a caller's loop moves on whatever the input.
size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Needs at least one byte. Joins the payload bits: E3 80 82 gives 0x3000 | 0 | 2 = 0x3002.
uint32_t Decode(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

bool IsClosingPunctuation(uint32_t c) {
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0x300D:
        case 0x300F:
        case 0x300B:
        case 0xFF09:
        case 0x201D:
        case 0x2019:
        case 0x2026:
        case ',':
        case '.':
        case '!':
        case '?':
        case ':':
        case ';':
        case ')':
            return true;
        default:
            return false;
    }
}

// Pieces that a line may not be broken inside: a Chinese character (with the punctuation
// after it), a run of other characters, or one space.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> out;
    bool inWord = false;
    for (size_t i = 0; i < line.size();) {
        size_t len = CodepointLength(static_cast<unsigned char>(line[i]));
        // A sequence cut short by the end of the text shrinks to the bytes that are left.
        if (i + len > line.size()) len = line.size() - i;
        std::string_view cp = line.substr(i, len);
        uint32_t c = Decode(cp);
        i += len;
        // Joining the token before it leaves no place to break in front of the mark. inWord stays
        // as it was: in "a,b" the b still joins the same token, while after a Chinese character
        // and its comma it starts a new one.
        if (IsClosingPunctuation(c) && !out.empty() && out.back() != " ") {
            out.back() += cp;
            continue;
        }
        if (c == ' ') {
            out.emplace_back(" ");
            inWord = false;
        } else if (len >= 3) {
            // Length stands in for script: three bytes and more count as Chinese, while two-byte
            // letters such as é stay inside words.
            out.emplace_back(cp);
            inWord = false;
        } else if (inWord) {
            out.back() += cp;
        } else {
            out.emplace_back(cp);
            inWord = true;
        }
    }
    return out;
}

// Cuts a token too wide for a line into pieces that fit, one character at least each.
void CutToken(const std::string& token, float maxWidth,
              const std::function<float(std::string_view)>& measure,
              std::vector<std::string>& lines, std::string& current) {
    for (size_t i = 0; i < token.size();) {
        size_t len = CodepointLength(static_cast<unsigned char>(token[i]));
        std::string next = current + token.substr(i, len);
        // Without the empty test, a character wider than the line would push a blank line before
        // itself. The last piece stays in `current` for the caller to go on filling.
        if (!current.empty() && measure(next) > maxWidth) {
            lines.push_back(current);
            current = token.substr(i, len);
        } else {
            current = std::move(next);
        }
        i += len;
    }
}

bool EndsWithPunctuation(const std::string& token) {
    size_t i = token.size();
    while (i > 0 && (static_cast<unsigned char>(token[i - 1]) & 0xC0) == 0x80) --i;
    if (i == 0) return false;
    const std::string_view last = std::string_view(token).substr(i - 1);
    // Only multi-byte marks count, so an ASCII comma is no preferred place to break.
    return last.size() > 1 && IsClosingPunctuation(Decode(last));
}

std::string Joined(const std::vector<std::string>& tokens, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += tokens[i];
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Greedy filling, except that a line broken in mid-phrase goes back to its last Chinese comma
// or full stop when that keeps it at least half full: "……有两张，\n连着……" rather than
// leaving a word's second character alone at the start of the next line.
void BreakParagraph(std::string_view para, float maxWidth,
                    const std::function<float(std::string_view)>& measure,
                    std::vector<std::string>& lines) {
    const std::vector<std::string> tokens = Tokens(para);
    std::vector<std::string> line;  // tokens of the line being filled
    auto width = [&](size_t to) { return measure(Joined(line, 0, to)); };
    for (size_t t = 0; t < tokens.size(); ++t) {
        const std::string& token = tokens[t];
        if (line.empty() && token == " ") continue;
        line.push_back(token);
        if (width(line.size()) <= maxWidth) continue;
        line.pop_back();
        // Joined drops trailing spaces, so a space gets here only when the line was too wide
        // already, as when CutToken leaves a single oversized character.
        if (token == " ") {
            lines.push_back(Joined(line, 0, line.size()));
            line.clear();
            continue;
        }
        if (line.empty() || measure(token) > maxWidth) {
            std::string current = Joined(line, 0, line.size());
            CutToken(token, maxWidth, measure, lines, current);
            line.assign(1, current);
            continue;
        }
        size_t cut = line.size();
        // With a limit of 10 and one unit a character, take nine tokens whose fifth is "五，": five
        // tokens measure 6, at least half, so cut is 5. If the token that did not fit is number 9,
        // t goes back by 9 - 5 + 1 to 4, and the loop's ++t resumes at 5. With no such mark, t
        // goes back by one and only the token that did not fit is read again.
        for (size_t i = line.size(); i > 1; --i) {
            if (EndsWithPunctuation(line[i - 1]) && width(i) >= maxWidth / 2) {
                cut = i;
                break;
            }
        }
        lines.push_back(Joined(line, 0, cut));
        // What followed the cut starts the next line again, then this token.
        t -= line.size() - cut + 1;
        line.clear();
    }
    // Runs even when the line is empty, so a paragraph of spaces still gives one empty line.
    lines.push_back(Joined(line, 0, line.size()));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0 || measure(para) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            BreakParagraph(para, maxWidth, measure, lines);
        }
        // Tested after the push, so "a\n" gives "a" and an empty line, and empty text gives one
        // empty line.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace platform
