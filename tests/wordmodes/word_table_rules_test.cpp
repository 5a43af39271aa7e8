/*
 * Checks the rules that word table sources must keep, first by calling CheckTableSource on texts
 * built in memory, then by running the table encoder as a separate process. The texts are put
 * together from shared header and row constants, so the expected line numbers follow from how many
 * lines those constants hold. The encoder test writes its files into a temporary folder and looks
 * at the exit status, the error text and whether an output file appears.
 */
#include "wordmodes/word_table_rules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Header lines 1-3; the rows below start on line 4.
const std::string kGuessHead =
    "Id,Timu,ChosseOne,ChosseTwo,ChosseThree,Answer\nint,s,s,s,s,s\n编号,谜面,一,二,三,答\n";
const std::string kIdionHead = "Id,Idion\nint,string\n编号,成语\n";

const std::string kGuessRows =
    "1,什么瓜不能吃？,傻瓜,西瓜,黄瓜,傻瓜\n"
    "2,半个月亮（打一字）,朋,肚,胖,胖\n";
const std::string kIdionRows = "1,一心一意\n2,画龙点睛\n";

// One faulty source with the line, counted from 1, and a part of the reason expected for it.
struct Case {
    std::string table;
    std::string source;
    int line;
    std::string reason;
};

}  // namespace

TEST(WordTableRules, TheEncoderCheckRejectsBadWordRowsWithTheirLine) {
    const std::vector<Case> cases = {
        {"GuessTable", kGuessHead + kGuessRows + "3,什么蛋不能吃？,笨蛋,鸡蛋,鸭蛋,鹅蛋\n", 6,
         "the answer \"鹅蛋\" is none of the three choices"},
        {"GuessTable", kGuessHead + "1,什么瓜不能吃？,傻瓜,西瓜,黄瓜,傻瓜 \n", 4, "is none"},
        {"GuessTable", kGuessHead + kGuessRows + "3,谜面,甲,乙,甲,甲\n", 6,
         "choices 1 and 3 are both \"甲\""},
        {"GuessTable", kGuessHead + "1,谜面,甲,,丙,甲\n", 4, "choice 2 is empty"},
        {"GuessTable", kGuessHead + "1,,甲,乙,丙,甲\n", 4, "no question"},
        {"GuessTable", kGuessHead + "1,红口袋,绿口袋（打一蔬菜）,番茄,辣椒,茄子,辣椒\n", 4,
         "7 fields"},
        {"GuessTable", kGuessHead + kGuessRows + "\n3,半个月亮（打一字）,胖,朋,肚,胖\n", 7,
         "Timu \"半个月亮（打一字）\" repeats line 5"},
        {"GuessTable", "Id,Timu,Choices,Answer\nint,s,s,s\n编号,谜面,选项,答\n1,谜,甲,甲\n", 1,
         "the header must name the columns Id,Timu,ChosseOne,ChosseTwo,ChosseThree,Answer"},
        {"IdionTable", kIdionHead + kIdionRows + "3,守株待兔\n4,一心一意\n", 7,
         "Idion \"一心一意\" repeats line 4"},
        {"IdionTable", kIdionHead + kIdionRows + "3,画蛇添\n", 6,
         "the idiom \"画蛇添\" has 3 characters, not 4"},
        {"IdionTable", kIdionHead + "1,一心,一意\n", 4, "3 fields"},
        {"IdionTable", kIdionHead + kIdionRows + "3,一心1意\n", 6,
         "holds \"1\", which is not a Chinese character"},
        {"IdionTable", "\xEF\xBB\xBF" + kIdionHead + "1,一心一意\r\n\r\n2,一心一意\r\n", 6,
         "repeats line 4"},
    };
    for (const Case& c : cases) {
        auto problems = wordmodes::CheckTableSource(c.table, c.source);
        ASSERT_EQ(problems.size(), 1u) << c.source;
        EXPECT_EQ(problems[0].line, c.line) << c.source;
        EXPECT_NE(problems[0].reason.find(c.reason), std::string::npos) << problems[0].reason;
    }
}

TEST(WordTableRules, RulesFollowTheTableNameAndEveryProblemIsReportedInLineOrder) {
    EXPECT_TRUE(wordmodes::CheckTableSource("GuessTable", kGuessHead + kGuessRows).empty());
    EXPECT_TRUE(wordmodes::CheckTableSource("IdionTable", kIdionHead + kIdionRows).empty());
    // Other tables keep only the Id rules.
    EXPECT_TRUE(wordmodes::CheckTableSource("LevelTable", kIdionHead + "1,关\n2,关\n").empty());

    auto problems = wordmodes::CheckTableSource(
        "IdionTable", kIdionHead + "1,一心\n2,画龙点睛\n2,守株待兔\n4,画龙点睛\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 4);  // two characters
    EXPECT_EQ(problems[1].line, 6);  // repeated Id
    EXPECT_EQ(problems[2].line, 7);  // repeated idiom
}

TEST(WordTableRules, TheBuildsEncoderFailsOnABadWordTableAndNamesFileAndLine) {
    // The encoder is looked up from the running test binary: two levels up, then
    // tools/table_encoder.
    fs::path encoder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "table_encoder";
    if (!fs::exists(encoder)) GTEST_SKIP() << "no encoder at " << encoder;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("qt_word_table_rules_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path source = dir / "IdionTable.csv";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the encoder reads it.
    std::ofstream(source) << kIdionHead << kIdionRows << "3,画蛇添\n";
    fs::path output = dir / "IdionTable.bytes";
    fs::path errors = dir / "errors.txt";

    // The shell sends the error stream to a file, where the test can read the message back.
    std::string command = encoder.string() + " encode " + source.string() + " " + output.string() +
                          " 2> " + errors.string();
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream in(errors);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(source.string() + ":6: the idiom \"画蛇添\" has 3 characters"),
              std::string::npos)
        << text;
    // The folder was new, so an output file here could only come from the failed run.
    EXPECT_FALSE(fs::exists(output));

    std::ofstream(source, std::ios::trunc) << kIdionHead << kIdionRows;
    // The same command on the corrected source must succeed, which shows that the bad row caused
    // the failure.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(output));
    fs::remove_all(dir);
}
