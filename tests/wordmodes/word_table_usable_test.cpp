/*
 * Checks when a loaded word table is good enough for a run, which takes ten playable rows, and
 * what is said when it is not. Small helpers build the CSV rows, a table loads them after a fixed
 * header, and the usable check gives a verdict and a reason that Expect compares with the case.
 * Further tests look at the list of playable rows, the line about those left out, and tables that
 * are null or were never loaded.
 */
#include "wordmodes/word_table_usable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kGuessHead =
    "Id,Timu,ChosseOne,ChosseTwo,ChosseThree,Answer\r\nint,s,s,s,s,s\r\n编号,谜面,一,二,三,答\r\n";
constexpr const char* kIdionHead = "Id,Idion\r\nint,string\r\n编号,成语\r\n";

// Rows with the given Ids; `odd` replaces the row of that Id by its own line.
std::string Rows(std::vector<int> ids, const std::string& good, int oddId = 0,
                 const std::string& odd = "") {
    // With oddId left at 0 no row is replaced, as the callers pass Ids from 1 up. Rows({1, 2},
    // "a", 2, "b") gives the lines "1,a" and "2,b".
    std::string out;
    for (int id : ids) out += std::to_string(id) + "," + (id == oddId ? odd : good) + "\r\n";
    return out;
}

// Both ends are included: Ids(1, 9) gives nine rows and Ids(2, 11) ten.
std::vector<int> Ids(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

struct Case {
    std::string name;
    std::string rows;  // after the header lines
    const char* why;   // nullptr: usable
};

// For an unusable table the reason only has to contain the expected part, so a case can name just
// the words that matter.
void Expect(const Case& c, bool usable, const std::string& why) {
    if (!c.why) {
        EXPECT_TRUE(usable) << c.name << ": " << why;
    } else {
        EXPECT_FALSE(usable) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

}  // namespace

// Each bad row is one of ten, so the table falls one short of a run and says why.
TEST(WordTableUsable, GuessTableNeedsTenAnswerableRiddles) {
    // The rows share this one riddle, so repeated questions do not make a table unusable here,
    // although CheckTableSource reports them.
    const std::string good = "什么瓜不能吃？,傻瓜,西瓜,黄瓜,傻瓜";
    // Rows are counted, not Ids, so Ids 1 to 9 and 11 make ten. In the case with an Id of 0 twelve
    // good lines are present, but reading stops after the sixth, which leaves 6 rows.
    const std::vector<Case> cases = {
        {"ten rows", Rows(Ids(1, 10), good), nullptr},
        {"a gap in the Ids", Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, good), nullptr},
        {"nine rows", Rows(Ids(1, 9), good),
         "the table has 9 rows, 9 of them playable; a run needs 10"},
        {"an Id of 0 ends the table early",
         Rows(Ids(1, 6), good) + "0,x,a,b,c,a\r\n" + Rows(Ids(7, 12), good), "6 rows"},
        {"a wrong answer", Rows(Ids(1, 10), good, 5, "谜面,甲,乙,丙,丁"),
         "row 5: the answer \"丁\" is none"},
        {"a short row", Rows(Ids(1, 10), good, 3, "谜面,甲,乙"), "row 3: choice 3 is empty"},
        {"two equal choices", Rows(Ids(1, 10), good, 8, "谜面,甲,乙,甲,甲"),
         "row 8: choices 1 and 3"},
        {"no question", Rows(Ids(1, 10), good, 10, ",甲,乙,丙,甲"), "row 10: the riddle has no"},
    };
    for (const Case& c : cases) {
        core::Table<wordmodes::GuessRow> table;
        table.LoadData(kGuessHead + c.rows);
        std::string why;
        Expect(c, wordmodes::GuessTableUsable(&table, &why), why);
    }
}

TEST(WordTableUsable, IdionTableNeedsTenIdiomsOfFourChineseCharacters) {
    // Eleven rows with one bad one still leave the ten a run needs, whereas ten rows with one bad
    // one do not. "ABCD" and the idiom with the full-width comma both have four characters, so
    // they pass the length rule and fail on the kind of character.
    const std::vector<Case> cases = {
        {"ten rows", Rows(Ids(1, 10), "画龙点睛"), nullptr},
        {"Ids from 2", Rows(Ids(2, 11), "画龙点睛"), nullptr},
        {"eleven rows, one of three characters", Rows(Ids(1, 11), "画龙点睛", 4, "画蛇添"),
         nullptr},
        {"nine rows", Rows(Ids(1, 9), "画龙点睛"), "9 rows"},
        {"three characters", Rows(Ids(1, 10), "画龙点睛", 4, "画蛇添"),
         "row 4: the idiom \"画蛇添\" has 3 characters, not 4"},
        {"five characters", Rows(Ids(1, 10), "画龙点睛", 9, "画蛇添足了"), "has 5 characters"},
        {"an empty idiom", Rows(Ids(1, 10), "画龙点睛", 2, ""), "has 0 characters"},
        {"latin letters", Rows(Ids(1, 10), "画龙点睛", 6, "ABCD"),
         "holds \"A\", which is not a Chinese character"},
        {"a full-width comma", Rows(Ids(1, 10), "画龙点睛", 7, "画龙，睛"), "holds \"，\""},
    };
    for (const Case& c : cases) {
        core::Table<wordmodes::IdionRow> table;
        table.LoadData(kIdionHead + c.rows);
        std::string why;
        Expect(c, wordmodes::IdionTableUsable(&table, &why), why);
    }
}

TEST(WordTableUsable, BadRowsAreLeftOutInOneLineAndTheRestKeepFileOrder) {
    const std::string good = "什么瓜不能吃？,傻瓜,西瓜,黄瓜,傻瓜";
    core::Table<wordmodes::GuessRow> table;
    // Seven rows whose Ids are out of order, with the bad ones, 9 and 7, in fourth and last place.
    // A result sorted by Id would show in both comparisons below.
    table.LoadData(kGuessHead + Rows({3, 1, 2}, good) + "9,谜面,甲,乙,丙,丁\r\n" +
                   Rows({4, 5}, good) + "7,,甲,乙,丙,甲\r\n");
    wordmodes::PlayableRows<wordmodes::GuessRow> playable = wordmodes::PlayableGuessRows(&table);
    std::vector<int> ids;
    for (const wordmodes::GuessRow* row : playable.rows) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 4, 5}));
    EXPECT_EQ(playable.skipped,
              "GuessTable: 2 of 7 rows left out (row 9: the answer \"丁\" is none of the three "
              "choices; row 7: the riddle has no question)");

    // A table bad throughout still gives a short line.
    core::Table<wordmodes::IdionRow> idioms;
    // Fifty bad rows must not give fifty reasons: the line gives the count, starts with row 1 and
    // ends in dots.
    idioms.LoadData(kIdionHead + Rows(Ids(1, 50), "ABCD"));
    std::string skipped = wordmodes::PlayableIdionRows(&idioms).skipped;
    EXPECT_TRUE(skipped.starts_with("IdionTable: 50 of 50 rows left out (row 1: ")) << skipped;
    EXPECT_TRUE(skipped.ends_with("; ...)")) << skipped;
    // A null table gives an empty list, so a caller can loop over the rows without a test of its
    // own.
    EXPECT_EQ(wordmodes::PlayableIdionRows(nullptr).rows.size(), 0u);
}

TEST(WordTableUsable, AMissingOrUnreadTableIsNotUsable) {
    std::string why;
    EXPECT_FALSE(wordmodes::GuessTableUsable(nullptr, &why));
    EXPECT_EQ(why, "GuessTable: the table is missing");
    // LoadData was never called on this table, and it is reported just like a null one.
    core::Table<wordmodes::IdionRow> unread;
    EXPECT_FALSE(wordmodes::IdionTableUsable(&unread, &why));
    EXPECT_EQ(why, "IdionTable: the table is missing");
    // The reason is optional; null may be passed for it.
    EXPECT_FALSE(wordmodes::IdionTableUsable(&unread, nullptr));
}
