/*
 * Checks which font files the platform layer offers and in what order, through the candidate list
 * and through direct fontconfig queries, on machines where the fonts may or may not be installed.
 */
#include "platform/sdl/font_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

TEST(FontFinder, ThePlayersFileComesFirstThenTheKnownChineseFont) {
    if (!std::filesystem::exists(kWenQuanYi)) GTEST_SKIP() << "fonts-wqy-microhei is missing";
    std::vector<std::string> found = platform::FontCandidates("");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), kWenQuanYi);

    std::string own = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (std::filesystem::exists(own)) {
        found = platform::FontCandidates(own);
        ASSERT_GE(found.size(), 2u);
        EXPECT_EQ(found[0], own);
        EXPECT_EQ(found[1], kWenQuanYi);
        // The count runs over the whole list, so a second copy further down fails here even when
        // the first two places are right.
        EXPECT_EQ(std::count(found.begin(), found.end(), own), 1) << "each file once";
    }
    found = platform::FontCandidates("/no/such/font.ttf");
    EXPECT_EQ(found.front(), kWenQuanYi) << "a missing file is left out";
}

TEST(FontFinder, FontconfigAnswersEachPatternFromOneLoad) {
    std::vector<std::string> files =
        platform::FontconfigMatches({"WenQuanYi Micro Hei", "sans-serif:lang=zh-cn"});
    // Two patterns must give two entries even where the WenQuanYi font is missing; only the check
    // that they are real files depends on it. Stopping here also guards the indexes below.
    ASSERT_EQ(files.size(), 2u);
    if (std::filesystem::exists(kWenQuanYi)) {
        EXPECT_TRUE(std::filesystem::is_regular_file(files[0])) << files[0];
        EXPECT_TRUE(std::filesystem::is_regular_file(files[1])) << files[1];
    }
    EXPECT_TRUE(platform::FontconfigMatches({}).empty());
}

}  // namespace
