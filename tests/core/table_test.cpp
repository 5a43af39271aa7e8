/*
 * Feeds small texts to a table and checks which rows come out, then checks the byte inversion
 * applied to stored tables and the parsers that turn single fields into values. The format tests
 * build a new table each time, because a table accepts one load, and read the rows back in table
 * order. Where logging matters, a capture is opened just before the call under test, so that it
 * hears that call alone. The parser tests call static functions of the base row and need no table.
 */
#include "core/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_row.h"
#include "core/hint_row.h"
#include "core/level_row.h"
#include "engine/log.h"

using core::BaseRow;
using core::HintRow;
using core::LevelRow;
using core::Table;
using core::TableBase;

namespace {

// The closing CR LF is needed: without it a case's first row would run on into the third header
// line and be skipped with it.
constexpr const char* kHeader =
    "Id,HintOne,HintTwo,HintThree\r\nint,string,string,string\r\nc,a,b,d\r\n";

struct TableCase {
    const char* what;
    std::string rows;                                // decoded text after the three header lines
    std::vector<std::vector<std::string>> expected;  // Id, HintOne, HintTwo, HintThree
    // Null is a demand too: such a case must load without logging a single warning.
    const char* warning = nullptr;
};

// Turns a table into plain strings so that one comparison covers Ids, texts and row order
// together.
std::vector<std::vector<std::string>> Contents(const Table<HintRow>& t) {
    std::vector<std::vector<std::string>> out;
    for (const HintRow* r : t.GetRows())
        out.push_back({std::to_string(r->Id), r->HintOne, r->HintTwo, r->HintThree});
    return out;
}

}  // namespace

TEST(TableFormat, ReadsRowsByTheFormatRules) {
    // In the bare LF case the text stays one line, and splitting it at the commas gives 8, a, b,
    // "c\n9", d, e, f. HintThree takes the fourth field with the LF inside, and the surplus fields
    // are ignored.
    const std::vector<TableCase> cases = {
        {"headers only", "", {}},
        {"a final CR LF adds nothing", "1,a,b,c\r\n", {{"1", "a", "b", "c"}}},
        {"blank lines are dropped",
         "\r\n1,a,b,c\r\n\r\n\r\n2,d,e,f",
         {{"1", "a", "b", "c"}, {"2", "d", "e", "f"}}},
        {"a repeated Id keeps the first row and reading goes on",
         "5,first,x,x\r\n5,second,y,y\r\n6,after,z,z\r\n",
         {{"5", "first", "x", "x"}, {"6", "after", "z", "z"}},
         "Repeat Id - 5"},
        {"Id 0 ends the table", "1,a,b,c\r\n0,zero,x,x\r\n2,lost,y,y\r\n", {{"1", "a", "b", "c"}}},
        {"a non-numeric Id ends the table",
         "1,a,b,c\r\nx,no,x,x\r\n2,lost,y,y\r\n",
         {{"1", "a", "b", "c"}}},
        {"missing fields read as empty",
         "3,only\r\n4\r\n",
         {{"3", "only", "", ""}, {"4", "", "", ""}}},
        {"fields are neither trimmed nor unquoted",
         "7, a ,\"b\",中文；c\r\n",
         {{"7", " a ", "\"b\"", "中文；c"}}},
        {"bare LF does not end a line", "8,a,b,c\n9,d,e,f\r\n", {{"8", "a", "b", "c\n9"}}},
    };
    for (const TableCase& c : cases) {
        // One capture per case, so that the warning about a repeated Id is not counted against the
        // cases after it.
        engine::log::Capture capture;
        Table<HintRow> table;
        table.LoadData(std::string(kHeader) + c.rows);
        EXPECT_TRUE(table.IsLoaded()) << c.what;
        EXPECT_EQ(Contents(table), c.expected) << c.what;
        EXPECT_EQ(table.RowCount(), static_cast<int>(c.expected.size())) << c.what;
        if (c.warning) {
            EXPECT_TRUE(capture.Contains(c.warning)) << c.what;
        } else {
            EXPECT_EQ(capture.Count(engine::log::Level::Warning), 0) << c.what;
        }
    }
}

TEST(TableFormat, FewerThanThreeLinesGiveAnEmptyLoadedTable) {
    // Being loaded is not the same as having rows: too short a text still marks the table as
    // loaded. The last text has two filled lines and then a blank one.
    for (const char* text : {"", "Id,Name\r\n", "Id,Name\r\nint,string\r\n\r\n"}) {
        Table<LevelRow> table;
        table.LoadData(text);
        EXPECT_TRUE(table.IsLoaded());
        EXPECT_EQ(table.RowCount(), 0);
    }
}

TEST(TableFormat, ALoadedTableIgnoresAnotherText) {
    Table<LevelRow> table;
    table.LoadData("h\r\nh\r\nh\r\n1,one\r\n");
    table.LoadData("h\r\nh\r\nh\r\n2,two\r\n");
    // The count rules out merging the two texts but not replacing the first, which would also
    // leave one row; the name "one" settles that.
    ASSERT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.GetRow(1)->Name, "one");
}

TEST(TableFormat, DecryptInvertsEveryByteAndReadsUtf8) {
    // Each byte becomes 255 minus itself, so 0xCE (206) turns into 0x31 (49), the character 1.
    // Applying the step twice gives the start value back, which is why InvertedBytes is checked
    // with the same numbers.
    std::vector<uint8_t> stored = {0xCE, 0xD3, 0x9E};
    EXPECT_EQ(TableBase::Decrypt(stored), "1,a");
    EXPECT_EQ(stored, (std::vector<uint8_t>{0x31, 0x2C, 0x61}));  // restored in place
    EXPECT_EQ(core::table_codec::InvertedBytes("1,a"), (std::vector<uint8_t>{0xCE, 0xD3, 0x9E}));

    std::vector<uint8_t> chinese = core::table_codec::InvertedBytes("提示");
    EXPECT_EQ(TableBase::Decrypt(chinese), "提示");
    // The second byte inverts to 0xFF, which never occurs in UTF-8. It comes out as the three
    // bytes of the replacement character U+FFFD, and the text before it is kept.
    std::vector<uint8_t> broken = {static_cast<uint8_t>(255 - 'a'), 0x00 /* 0xFF */};
    EXPECT_EQ(TableBase::Decrypt(broken), "a\xEF\xBF\xBD");
}

TEST(TableFormat, GetRowOfAnAbsentIdLogsTheRowTypeAndTheId) {
    Table<LevelRow> table;
    table.LoadData("h\r\nh\r\nh\r\n1,one\r\n2,two\r\n");
    // Opened after the load, so the single error counted below can only come from the lookup.
    engine::log::Capture capture;
    EXPECT_EQ(table.GetRow(999), nullptr);
    EXPECT_TRUE(capture.Contains("LevelRow: Id = 999 can not find!"));
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
    ASSERT_EQ(table.GetRows().size(), 2u);
    EXPECT_EQ(table.GetRows()[1]->Name, "two");
    ASSERT_TRUE(table.FirstRow() && table.LastRow());
    EXPECT_EQ(table.FirstRow()->Id, 1);
    EXPECT_EQ(table.LastRow()->Id, 2);
}

TEST(RowParsers, AnythingThatDoesNotParseGivesZero) {
    struct IntCase {
        const char* text;
        int value;
    };
    // The whole field has to be an integer: "12abc" gives 0 and not 12, "3.5" gives 0 and not 3.
    // Spaces around the number are accepted. A value too large for an int gives 0 and is not
    // clamped.
    for (auto [text, value] : std::vector<IntCase>{{"42", 42},
                                                   {"-7", -7},
                                                   {" 8 ", 8},
                                                   {"", 0},
                                                   {"x", 0},
                                                   {"3.5", 0},
                                                   {"12abc", 0},
                                                   {"99999999999", 0}})
        EXPECT_EQ(BaseRow::ToInt(text), value) << text;
    EXPECT_FLOAT_EQ(BaseRow::ToFloat("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(BaseRow::ToFloat("-1e2"), -100.0f);
    EXPECT_FLOAT_EQ(BaseRow::ToFloat("abc"), 0.0f);
    EXPECT_FLOAT_EQ(BaseRow::ToFloat("nan"), 0.0f);
    EXPECT_EQ(BaseRow::ToString(" as is "), " as is ");
}

TEST(RowParsers, VectorsAndListsFillMissingPartsAndDropIncompleteGroups) {
    using engine::Vec2;
    using engine::Vec3;
    EXPECT_EQ(BaseRow::ToVector3("1;2"), Vec3(1, 2, 0));
    EXPECT_EQ(BaseRow::ToVector3("1;2;3;4"), Vec3(1, 2, 3));
    EXPECT_EQ(BaseRow::ToVector3(""), Vec3(0, 0, 0));
    EXPECT_EQ(BaseRow::ToVector2("4;5;6"), Vec2(4, 5));
    engine::Rect r = BaseRow::ToRect("1;2;3");
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.width, r.height}), (std::vector<float>{1, 2, 3, 0}));
    // An element that does not parse keeps its place as 0, so the later elements do not move up.
    EXPECT_EQ(BaseRow::ToListInt("1;x;3"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(BaseRow::ToListFloat("0.5;;2"), (std::vector<float>{0.5f, 0, 2}));
    // Pairs are taken from the left: 1 and 2 make a vector, and the 3 left over is dropped, not
    // filled up with 0 as a single vector would be.
    EXPECT_EQ(BaseRow::ToListVector2("1;2;3"), (std::vector<Vec2>{{1, 2}}));
    EXPECT_EQ(BaseRow::ToListVector3("1;2;3;4;5"), (std::vector<Vec3>{{1, 2, 3}}));
    EXPECT_EQ(BaseRow::ToListRect("1;2;3;4;5;6;7").size(), 1u);
    EXPECT_TRUE(BaseRow::ToListInt("").empty());
    // Called on the base class itself, Convert refuses even a line that starts with a number.
    BaseRow base;
    EXPECT_FALSE(base.Convert("1,a"));
}
