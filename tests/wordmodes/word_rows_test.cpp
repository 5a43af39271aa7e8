/*
 * Feeds single CSV lines to Convert of the two word rows and compares the returned flag, the Id
 * and the texts with a table of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wordmodes/guess_row.h"
#include "wordmodes/idion_row.h"

using wordmodes::GuessRow;
using wordmodes::IdionRow;

TEST(WordRows, GuessRowReadsItsSixFieldsAndLeavesMissingOnesEmpty) {
    struct Case {
        std::string line;
        bool ok;
        int id;
        // Left empty where Convert must fail, and then the texts are not compared.
        std::vector<std::string> texts;  // Timu, the three choices, Answer
    };
    // The third line ends after two choices, so the third choice and the answer must come out
    // empty while Convert still succeeds. An Id of 0 is refused just like one that is no number.
    const std::vector<Case> cases = {
        {"3,一口咬掉牛尾巴（打一字）,告,生,午,告",
         true,
         3,
         {"一口咬掉牛尾巴（打一字）", "告", "生", "午", "告"}},
        {"12,红口袋，绿口袋（打一蔬菜）,番茄,辣椒,茄子,辣椒",
         true,
         12,
         {"红口袋，绿口袋（打一蔬菜）", "番茄", "辣椒", "茄子", "辣椒"}},
        {"4,什么瓜不能吃？,傻瓜,西瓜", true, 4, {"什么瓜不能吃？", "傻瓜", "西瓜", "", ""}},
        {"0,谜面,甲,乙,丙,甲", false, 0, {}},
        {"第一,谜面,甲,乙,丙,甲", false, 0, {}},
    };
    for (const Case& c : cases) {
        GuessRow row;
        EXPECT_EQ(row.Convert(c.line), c.ok) << c.line;
        EXPECT_EQ(row.Id, c.id) << c.line;
        if (c.texts.empty()) continue;
        std::vector<std::string> got = {row.Timu, row.ChosseOne, row.ChosseTwo, row.ChosseThree,
                                        row.Answer};
        EXPECT_EQ(got, c.texts) << c.line;
    }
}

TEST(WordRows, IdionRowReadsTheIdiomAfterTheId) {
    struct Case {
        std::string line;
        bool ok;
        int id;
        std::string idion;
    };
    // A missing idiom or a surplus field does not fail the line. In the last case the Id is
    // refused, yet the idiom after it is still read.
    const std::vector<Case> cases = {
        {"7,画龙点睛", true, 7, "画龙点睛"},
        {"8", true, 8, ""},
        {"9,守株待兔,多余", true, 9, "守株待兔"},
        {"一,一心一意", false, 0, "一心一意"},
    };
    for (const Case& c : cases) {
        IdionRow row;
        EXPECT_EQ(row.Convert(c.line), c.ok) << c.line;
        EXPECT_EQ(row.Id, c.id) << c.line;
        EXPECT_EQ(row.Idion, c.idion) << c.line;
    }
}
