/*
 * Checks the rules for table sources and their encoding without starting the engine. Small sources
 * in memory test the checker's messages and line numbers and the normalized output. The shipped
 * CSV files then go the whole way: read, checked, encoded, decrypted and loaded into typed tables,
 * which must cover every stage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/hint_row.h"
#include "core/level_row.h"
#include "core/table.h"
#include "core/table_codec.h"

namespace codec = core::table_codec;

namespace {

// Opened as binary so that line ends reach the checker unchanged. If the file is missing, the test
// is marked as failed but continues with an empty string.
std::string ReadSource(const std::string& name) {
    auto path =
        std::filesystem::path(QT_SOURCE_DIR) / "assets/DataTable" / (name + ".csv");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Row>
void ReadShipped(const std::string& name, core::Table<Row>& table) {
    std::string source = ReadSource(name);
    EXPECT_TRUE(codec::CheckSource(source).empty()) << name;
    std::vector<uint8_t> bytes = codec::EncodeSource(source);
    table.LoadData(core::TableBase::Decrypt(bytes));
}

constexpr const char* kHead = "Id,Name\nint,string\n编号,名称\n";

}  // namespace

TEST(TableSource, CheckRejectsBrokenIdRulesWithTheLineNumber) {
    struct Case {
        std::string source;
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {std::string(kHead) + "1,a\nx,b\n", 5, "is not an integer"},
        {std::string(kHead) + "1,a\n\n0,b\n", 6, "below 1"},
        {std::string(kHead) + "-2,a\n", 4, "below 1"},
        {std::string(kHead) + "1,a\n2,b\n1,c\n", 6, "repeats the Id of line 4"},
        {std::string(kHead) + "1,a\n3,b\n2,c\n", 6, "ascending"},
        {std::string(kHead) + "1,a,b\n", 4, "3 fields"},
        {std::string(kHead) + "1\n", 4, "1 fields"},
        {"Id,Name\r\nint,string\r\n", 2, "three header lines"},
        {"1,a\nint,string\nx,y\n", 1, "\"Id\""},
        {std::string(kHead) + "1,\xFF\n", 4, "UTF-8"},
        {std::string(kHead) + "1,a\rb\n", 4, "carriage return"},
    };
    for (const Case& c : cases) {
        std::vector<codec::SourceProblem> problems = codec::CheckSource(c.source);
        // One fault must give one problem. In the case 1, 2, 1 the last Id is both repeated and
        // out of order, yet only the repetition is reported.
        ASSERT_EQ(problems.size(), 1u) << c.source;
        EXPECT_EQ(problems[0].line, c.line) << c.source;
        EXPECT_NE(problems[0].reason.find(c.reason), std::string::npos) << problems[0].reason;
    }
    EXPECT_TRUE(codec::CheckSource(std::string(kHead) + "1,a\r\n\r\n2,b\r\n").empty());
}

TEST(TableSource, EncodingGivesCrLfLinesWhateverTheSourceUsed) {
    // Differs from the other source in its byte order mark, LF line ends and blank line, while the
    // other lacks a final line end. Both must encode to the same bytes.
    std::string lf = "\xEF\xBB\xBFId,Name\nint,string\n\nc,d\n1,中\n";
    std::string crlf = "Id,Name\r\nint,string\r\nc,d\r\n1,中";
    EXPECT_EQ(codec::NormalizeSource(lf), "Id,Name\r\nint,string\r\nc,d\r\n1,中\r\n");
    EXPECT_EQ(codec::EncodeSource(lf), codec::EncodeSource(crlf));
    // The character 1 is 0x31, and inverting its bits gives 0xCE; nothing is put in front of the
    // text.
    EXPECT_EQ(codec::EncodeSource("1,a")[0], 0xCE);
}

TEST(TableSource, ShippedTablesHaveOneRowPerStage) {
    core::Table<core::LevelRow> levels;
    core::Table<core::HintRow> hints;
    ReadShipped("LevelTable", levels);
    ReadShipped("HintTable", hints);
    // Stops the test on a short table, because the loop indexes levelRows up to 146 without
    // checking.
    ASSERT_EQ(levels.RowCount(), 147);
    ASSERT_EQ(hints.RowCount(), 147);
    auto levelRows = levels.GetRows();
    for (int stage = 1; stage <= 147; ++stage) {
        EXPECT_EQ(levelRows[stage - 1]->Id, stage);
        const core::HintRow* h = hints.GetRow(stage);
        ASSERT_NE(h, nullptr) << stage;
        EXPECT_FALSE(h->HintOne.empty() || h->HintTwo.empty() || h->HintThree.empty()) << stage;
    }
}
