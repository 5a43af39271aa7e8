/*
 * Turns the numbers of a quiz run into the texts that rate it. Correctness and both fortunes share
 * one band index into tables of five lines, so the three agree on the grade; speed has its own
 * thresholds.
 */
#include "shell/modes/guess_ratings.h"

#include "shell/base/time_text.h"

namespace shell::guess_ratings {

namespace {

// The correctness bands: 10, 9, 7-8, 6, fewer.
int Band(int right) {
    // The tests run from high to low: 8 fails the first two and gives 2, while 5, 0 or a negative
    // count falls through to 4. The result indexes five-entry tables, so it must stay within 0 to
    // 4.
    if (right >= 10) return 0;
    if (right == 9) return 1;
    if (right >= 7) return 2;
    if (right == 6) return 3;
    return 4;
}

}  // namespace

std::string Speed(int seconds) {
    // The limits are exclusive: 150 seconds still gets the line below.
    if (seconds > 150) return "手速：不及格，花儿都谢了。";
    if (seconds > 120) return "手速：及格，手速太慢了。";
    if (seconds > 80) return "手速：良好，勉强算是老牌司机。";
    return "手速：优秀，30年老司机无误。";
}

std::string Correctness(int right) {
    static const char* const kLines[] = {
        "正确率：全对，高智商人才啊！", "正确率：优秀，还需要进步哦。", "正确率：良，一般一般啦！",
        "正确率：勉强及格！",           "正确率：不及格诶！",
    };
    return kLines[Band(right)];
}

std::string EntryFortune(int right) {
    static const char* const kLines[] = {
        "今日运势：大概不能更加好运了。", "今日运势：是时候去买彩票了。", "今日运势：普普通通。",
        "今日运势：出门要注意看路啊!",    "今日运势：不宜出行",
    };
    return kLines[Band(right)];
}

std::string ResultFortune(int right) {
    static const char* const kLines[] = {
        "今日运势：大概不能更加好运了。", "今日运势：是时候去买彩票了。", "今日运势：普普通通。",
        "今日运势：出门要注意看路啊！",   "今日运势：不宜出行！",
    };
    return kLines[Band(right)];
}

std::string RunsLeftToday(bool finishedToday) {
    return finishedToday ? "(今日剩余挑战次数：0)" : "(今日剩余挑战次数：1)";
}

std::string Duration(const std::string& label, int seconds) {
    return label + TimeText(seconds);
}

std::string OutOfTen(int right) {
    return std::to_string(right) + "/10";
}

std::string Score(int right) {
    return std::to_string(right) + "0";
}

}  // namespace shell::guess_ratings
