/*
 * Pins the texts and scores that the guess ratings give for a time in seconds and for a number of
 * right answers, with values on both sides of the band edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/modes/guess_ratings.h"

namespace ratings = shell::guess_ratings;

TEST(GuessRatings, SpeedBandsMeetAtTheirEdges) {
    // The upper edge belongs to the better band: 80, 120 and 150 still get the text that 81, 121
    // and 151 lose.
    const std::pair<int, const char*> cases[] = {
        {1, "手速：优秀，30年老司机无误。"},    {59, "手速：优秀，30年老司机无误。"},
        {60, "手速：优秀，30年老司机无误。"},   {80, "手速：优秀，30年老司机无误。"},
        {81, "手速：良好，勉强算是老牌司机。"}, {120, "手速：良好，勉强算是老牌司机。"},
        {121, "手速：及格，手速太慢了。"},      {150, "手速：及格，手速太慢了。"},
        {151, "手速：不及格，花儿都谢了。"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ratings::Speed(seconds), text) << seconds;
}

TEST(GuessRatings, CorrectnessAndFortuneShareTheirBands) {
    // The entry and result fortunes are separate columns because their punctuation differs at 6
    // right answers and below, so one text cannot stand for both.
    struct Case {
        int right;
        const char *correctness, *entry, *result;
    };
    const Case cases[] = {
        {10, "正确率：全对，高智商人才啊！", "今日运势：大概不能更加好运了。",
         "今日运势：大概不能更加好运了。"},
        {9, "正确率：优秀，还需要进步哦。", "今日运势：是时候去买彩票了。",
         "今日运势：是时候去买彩票了。"},
        {8, "正确率：良，一般一般啦！", "今日运势：普普通通。", "今日运势：普普通通。"},
        {7, "正确率：良，一般一般啦！", "今日运势：普普通通。", "今日运势：普普通通。"},
        {6, "正确率：勉强及格！", "今日运势：出门要注意看路啊!", "今日运势：出门要注意看路啊！"},
        {5, "正确率：不及格诶！", "今日运势：不宜出行", "今日运势：不宜出行！"},
        {1, "正确率：不及格诶！", "今日运势：不宜出行", "今日运势：不宜出行！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        EXPECT_EQ(ratings::Correctness(c.right), c.correctness);
        EXPECT_EQ(ratings::EntryFortune(c.right), c.entry);
        EXPECT_EQ(ratings::ResultFortune(c.right), c.result);
    }
    // Ten points for a right answer: 8 gives "80".
    EXPECT_EQ(ratings::Score(8), "80");
    EXPECT_EQ(ratings::Score(10), "100");
}
