#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One unit for a narrow character, two for a wide (Chinese) one.
float Width(std::string_view s) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        w += len >= 3 ? 2 : 1;
        i += len;
    }
    return w;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextLayoutTest, BreaksWhereChineseAndEnglishAllow) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"一二三四五六", 8, {"一二三四", "五六"}},
        {"一二三，四五", 6, {"一二", "三，四", "五"}},  // the comma stays with its character
        {"tap the key", 8, {"tap the", "key"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than a line is cut
        {"第一行\n第二行", 100, {"第一行", "第二行"}},
        {"第一行\n\n末", 100, {"第一行", "", "末"}},
        {"no wrap at all", 0, {"no wrap at all"}},
        {"", 10, {""}},
        {"中文 and 英文", 9, {"中文 and", "英文"}},
        // A line broken in mid-phrase goes back to its comma when it stays half full.
        {"同样的水果有两张，连着点两张。", 22, {"同样的水果有两张，", "连着点两张。"}},
        {"一，二三四五六七八九", 12, {"一，二三四五", "六七八九"}},  // too early a comma
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::BreakLines(c.text, c.width, Width), c.lines) << c.text;
}
